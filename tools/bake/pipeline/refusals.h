#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/compiler.h"

namespace mibbo::bake {

/// Thrown at whoever needs a refused asset. The cause has been reported; this is not.
class NeedsRefusedAsset final : public std::runtime_error {
public:
    explicit NeedsRefusedAsset(const AssetName& asset)
        : std::runtime_error("needs the " + asset.kind + " '" + asset.key + "', which was refused") {}
};

/// The mistakes found in a bake, each once. Thread-safe.
class Refusals final {
public:
    explicit Refusals(Content& sources) : sources(sources) {}

    /// An error that names no place is laid at `blamed`.
    void Add(const std::exception& error, const Source* blamed);
    std::vector<std::string> Sorted() const;

private:
    Content& sources;
    mutable std::mutex mutex;
    std::set<std::string> messages;
};

}  // namespace mibbo::bake
