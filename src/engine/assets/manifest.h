#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_name.h"

namespace mibbo {

/// The list of a folder of bundles, as the baker writes it beside them.
struct Manifest {
    static constexpr std::string_view kFileName = "manifest.json";
    /// In the shipped folder: the site's manifest as it was when the app was built.
    static constexpr std::string_view kSiteCopyFileName = "site_manifest.json";
    /// The label of all that is neither shipped nor labelled otherwise.
    static constexpr std::string_view kDefaultLabel = "preload";

    struct Entry {
        AssetName name;
        std::uint64_t size = 0;
        std::vector<AssetName> dependencies;
    };

    struct Bundle {
        std::string file;  ///< From the manifest's folder.
        std::string label;
        std::uint64_t size = 0;
        std::string sha256;
        std::vector<Entry> entries;
    };

    /// The text may come from anywhere. Throws `DataError` for one that is malformed, or has a path
    /// that leads out of its folder, or an absurd size.
    static Manifest Parse(std::string_view text);
    std::string ToText() const;

    std::vector<Bundle> bundles;
    std::vector<std::string> unbuilt;
};

/// Whether the last name of `reference` is among `names`.
bool IsListed(std::string_view reference, const std::vector<std::string>& names);

/// Whether `path` is relative and stays inside the folder that it starts from.
bool StaysInside(std::string_view path);

}  // namespace mibbo
