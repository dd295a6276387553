#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_name.h"

namespace mibbo {

/// An asset that exists but cannot be had now: not downloaded, or found damaged. A load on workers,
/// whose caller hears of the failure, counts it as no fault.
class AssetUnavailable final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where `Assets` gets baked bytes: from bundles in the app, from the bake in progress in the baker.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// As `KeyIndex::Find`.
    virtual std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                            std::string_view folder) = 0;
    virtual std::vector<std::string> Keys(std::string_view kind) = 0;
    /// Whether content/unbuilt.yaml lists this name. The app's store finds nothing of such a name unless it
    /// runs for a developer, even where the asset exists.
    virtual bool IsUnbuilt(std::string_view name) = 0;

    /// The direct ones.
    virtual std::vector<AssetName> Dependencies(const AssetName& asset) = 0;
    virtual std::string Read(const AssetName& asset) = 0;
    /// Told of every load, also of one that needs no `Read` because the asset is still in memory.
    virtual void OnLoad(const AssetName& /*asset*/) {}
    /// Told when what `Read` gave could not be decoded. True when that came of a damaged copy, which is
    /// then gone, so that the asset counts as not downloaded.
    virtual bool DiscardIfDamaged(const AssetName& /*asset*/) { return false; }
};

/// Makes `Assets` read from `store`, forgetting what it has loaded, and returns the store before.
/// Null stands for the bundles beside the program, with all content installed.
std::shared_ptr<AssetStore> SwapAssetStore(std::shared_ptr<AssetStore> store);
std::shared_ptr<AssetStore> CurrentAssetStore();

}  // namespace mibbo
