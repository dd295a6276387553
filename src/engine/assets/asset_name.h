#pragma once

#include <compare>
#include <string>

namespace mibbo {

/// An asset by kind ("model", "picture"...) and full key ("rooms/kitchen/toaster").
struct AssetName {
    std::string kind;
    std::string key;

    /// Its name in a bundle and in a manifest.
    std::string Path() const { return kind + "/" + key; }

    auto operator<=>(const AssetName&) const = default;
};

}  // namespace mibbo
