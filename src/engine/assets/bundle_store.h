#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/assets/asset_store.h"
#include "engine/assets/manifest.h"

namespace mibbo {

class BundleArchive;

/// The shipped bundles and those of the site, wherever the latter are kept. Thread-safe.
class BundleStore : public AssetStore {
public:
    /// `root` holds share/ and site/. With no `cacheFolder`, site/'s bundles are read where they are.
    BundleStore(const std::filesystem::path& root, std::filesystem::path cacheFolder);

    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view folder) override;
    std::vector<std::string> Keys(std::string_view kind) override;
    bool IsUnbuilt(std::string_view name) override;
    std::vector<AssetName> Dependencies(const AssetName& asset) override;
    /// A cached bundle that proves damaged is removed.
    std::string Read(const AssetName& asset) override;
    /// Checks the cached bundle that holds the asset against its SHA-256, and removes it if it differs.
    bool DiscardIfDamaged(const AssetName& asset) override;

    bool IsLabel(std::string_view name);
    std::vector<AssetName> AssetsLabelled(std::string_view label);
    /// Whether the name is a label, or a key as `Bundles` takes them.
    virtual bool Knows(std::string_view name);
    /// The site's bundles that these keys and labels need, with all that they depend on.
    std::vector<Manifest::Bundle> BundlesFor(std::span<const std::string> names);
    bool Holds(const Manifest::Bundle& bundle) const;

    /// Takes the site's latest manifest and removes the bundles that it no longer lists.
    /// Throws, and changes nothing, when the text is no good or cannot be stored.
    void Adopt(const std::string& manifestText);
    /// Throws, and keeps nothing, unless `bytes` are that bundle and can be stored.
    void Keep(const Manifest::Bundle& bundle, std::string_view bytes);
    bool Remove(const Manifest::Bundle& bundle);
    bool RemoveAll();

private:
    struct Catalog;

    std::shared_ptr<const Catalog> Current();
    std::filesystem::path FileOf(const Manifest::Bundle& bundle) const;
    std::shared_ptr<BundleArchive> Open(const std::filesystem::path& file);
    bool RemoveFile(const std::filesystem::path& file);
    /// False when the file was there and has been removed.
    bool KeepIfWhole(const Manifest::Bundle& bundle);
    void RemoveDamaged(const std::vector<Manifest::Bundle>& bundles);
    bool RemoveAllBut(const std::vector<Manifest::Bundle>& kept);

    std::filesystem::path shippedFolder;
    std::filesystem::path siteFolder;
    std::filesystem::path cacheFolder;

    std::mutex mutex;
    std::shared_ptr<const Catalog> catalog;
    std::map<std::filesystem::path, std::shared_ptr<BundleArchive>> archives;
};

}  // namespace mibbo
