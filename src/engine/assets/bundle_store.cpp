/*
 * Answers which assets exist, which bundle holds them and what their bytes are, from two
 * manifests: the shipped one and the site's. Both are indexed in a Catalog that is not changed
 * once published; methods take a snapshot of it through Current(), so Adopt can replace it while
 * other threads read. For a download, Adopt takes a manifest, BundlesFor and Holds tell what is
 * absent, and Keep checks and stores a bundle. One non-recursive mutex guards the catalog pointer
 * and the table of open archives, so Current, Open and RemoveFile must not be called with it held.
 */
#include "engine/assets/bundle_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/assets/bundle_archive.h"
#include "engine/assets/key_index.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/crypto/digest.h"
#include "engine/storage/files.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;

std::optional<Manifest> ReadManifest(const fs::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    try {
        return Manifest::Parse(*text);
    } catch (const DataError& error) {
        SetDamagedFileAside(file, error.what());
        return std::nullopt;
    }
}

/// A folder where a file of ours goes, or a file where its folder goes, would fail every download after it,
/// so it is set aside as a damaged file is.
void SetObstaclesAside(const fs::path& file) {
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        SetDamagedFileAside(folder, "it stands where the downloaded content's folder goes");
    if (fs::exists(file, error) && !fs::is_regular_file(file, error))
        SetDamagedFileAside(file, "it is not a file");
}

}  // namespace

// Both manifests with their lookup tables. The places point into the manifests beside them, so
// whoever uses a Place must hold the Catalog that it came from, and a copied Catalog would point
// into the original.
struct BundleStore::Catalog {
    struct Place {
        const Manifest::Bundle* bundle;
        const Manifest::Entry* entry;
        bool shipped;
    };

    Catalog(Manifest shippedManifest, Manifest siteManifest)
        : shipped(std::move(shippedManifest)), site(std::move(siteManifest)) {
        for (const Manifest* manifest : {&shipped, &site}) {
            for (const auto& bundle : manifest->bundles) {
                for (const auto& entry : bundle.entries) {
                    // emplace keeps the first place for a name, and the shipped manifest comes
                    // first, so an asset in both is read from the shipped bundle.
                    places.emplace(entry.name, Place{&bundle, &entry, manifest == &shipped});
                    keys.Add(entry.name.kind, entry.name.key);
                    kinds.insert(entry.name.kind);
                }
            }
        }
    }

    /// By a tail of their key, or by "kind:tail".
    std::vector<AssetName> Named(std::string_view name) const {
        // Without a colon, npos + 1 wraps to 0 and the whole name is the tail, tried against every
        // kind. "model:sofa" gives the kind "model" and the tail "sofa".
        const auto colon = name.find(':');
        std::vector<AssetName> assets;
        for (const auto& kind : kinds) {
            if (colon != std::string_view::npos && name.substr(0, colon) != kind) continue;
            for (auto& key : keys.Matches(kind, name.substr(colon + 1)))
                assets.push_back({kind, std::move(key)});
        }
        return assets;
    }

    Manifest shipped;
    Manifest site;
    std::map<AssetName, Place> places;
    KeyIndex keys;
    std::set<std::string> kinds;
};

BundleStore::BundleStore(const fs::path& root, fs::path cache)
    : shippedFolder(root / "share/mibbo"), siteFolder(root / "site"), cacheFolder(std::move(cache)) {
    std::optional<Manifest> site;
    if (!cacheFolder.empty()) {
        RemoveUnfinishedFiles(cacheFolder);
        site = ReadManifest(cacheFolder / Manifest::kFileName);
    }
    // Reached without a cache folder, or when the cache has no usable manifest, as on a first
    // start.
    if (!site) site = ReadManifest(shippedFolder / Manifest::kSiteCopyFileName);
    catalog =
        std::make_shared<Catalog>(ReadManifest(shippedFolder / Manifest::kFileName).value_or(Manifest()),
                                  std::move(site).value_or(Manifest()));
}

std::optional<std::string> BundleStore::Find(std::string_view kind, std::string_view tail,
                                             std::string_view folder) {
    // A game being made may ship with its scene, but only a developer can open it until it is playable.
    if (!Application::IsDeveloperMode() && IsUnbuilt(tail)) return std::nullopt;
    return Current()->keys.Find(kind, tail, folder);
}

std::vector<std::string> BundleStore::Keys(std::string_view kind) {
    return Current()->keys.Keys(kind);
}

bool BundleStore::IsUnbuilt(std::string_view name) {
    return IsListed(name, Current()->shipped.unbuilt);
}

std::vector<AssetName> BundleStore::Dependencies(const AssetName& asset) {
    const auto current = Current();
    const auto found = current->places.find(asset);
    return found == current->places.end() ? std::vector<AssetName>() : found->second.entry->dependencies;
}

std::string BundleStore::Read(const AssetName& asset) {
    const auto current = Current();
    const auto found = current->places.find(asset);
    if (found == current->places.end()) throw std::runtime_error("no bundle holds " + asset.Path());
    const auto [bundle, entry, shipped] = found->second;
    if (!shipped && !Holds(*bundle)) throw AssetUnavailable(asset.Path() + " has not been downloaded");

    const auto file = shipped ? shippedFolder / bundle->file : FileOf(*bundle);
    try {
        return Open(file)->Read(asset.Path(), entry->size);
    } catch (const DamagedBundle& damage) {
        // Only a cached copy can be fetched again, so damage elsewhere is passed on and no file is
        // deleted.
        if (shipped || cacheFolder.empty()) throw;
        Log::Warning("[Bundles] Discarding {}: {}", bundle->file, damage.what());
        RemoveFile(file);
        // What harmed one may have harmed others. Found one by one, each would cost a failed load.
        RemoveDamaged(current->site.bundles);
        throw AssetUnavailable(damage.what());
    }
}

bool BundleStore::DiscardIfDamaged(const AssetName& asset) {
    const auto current = Current();
    const auto found = current->places.find(asset);
    if (cacheFolder.empty() || found == current->places.end() || found->second.shipped) return false;
    return !KeepIfWhole(*found->second.bundle);
}

void BundleStore::RemoveDamaged(const std::vector<Manifest::Bundle>& bundles) {
    for (const auto& bundle : bundles) KeepIfWhole(bundle);
}

// Hashes the whole file. An absent one counts as whole, since there is nothing to remove. Callers
// check first that there is a cache folder; without one FileOf names a file in site/, which would
// be deleted.
bool BundleStore::KeepIfWhole(const Manifest::Bundle& bundle) {
    const auto bytes = ReadWholeFile(FileOf(bundle));
    if (!bytes || ToHex(Sha256(*bytes)) == bundle.sha256) return true;
    Log::Warning("[Bundles] Discarding {}: it does not match its checksum", bundle.file);
    RemoveFile(FileOf(bundle));
    return false;
}

bool BundleStore::IsLabel(std::string_view name) {
    return name == Manifest::kDefaultLabel ||
           std::ranges::count(Current()->site.bundles, name, &Manifest::Bundle::label) > 0;
}

std::vector<AssetName> BundleStore::AssetsLabelled(std::string_view label) {
    const auto current = Current();
    std::vector<AssetName> names;
    for (const auto& bundle : current->site.bundles) {
        if (bundle.label != label) continue;
        for (const auto& entry : bundle.entries) names.push_back(entry.name);
    }
    return names;
}

bool BundleStore::Knows(std::string_view name) {
    return IsLabel(name) || !Current()->Named(name).empty();
}

// Walks the dependency graph from the named assets and gathers the site bundles met on the way. If
// "sofa" lies in bundle A and depends on a texture in B, the result is A and B.
std::vector<Manifest::Bundle> BundleStore::BundlesFor(std::span<const std::string> names) {
    const auto current = Current();
    std::vector<AssetName> open;
    for (const auto& name : names) {
        std::ranges::move(current->Named(name), std::back_inserter(open));
        for (const auto& bundle : current->site.bundles) {
            if (bundle.label != name) continue;
            for (const auto& entry : bundle.entries) open.push_back(entry.name);
        }
    }

    std::set<const Manifest::Entry*> seen;
    std::set<const Manifest::Bundle*> needed;
    while (!open.empty()) {
        const auto found = current->places.find(open.back());
        open.pop_back();
        // An entry is expanded once, which ends the walk on cyclic dependencies. A dependency in
        // neither manifest is skipped.
        if (found == current->places.end() || !seen.insert(found->second.entry).second) continue;
        const auto [bundle, entry, shipped] = found->second;
        // Shipped entries need no download, but what they depend on may, so the walk goes through
        // them.
        if (!shipped) needed.insert(bundle);
        open.insert(open.end(), entry->dependencies.begin(), entry->dependencies.end());
    }

    std::vector<Manifest::Bundle> bundles;
    // The copies leave out the entries, so they serve for Holds, Keep and Remove but not for
    // listing assets.
    for (const auto* bundle : needed)
        bundles.push_back({bundle->file, bundle->label, bundle->size, bundle->sha256});
    return bundles;
}

bool BundleStore::Holds(const Manifest::Bundle& bundle) const {
    std::error_code absent;
    // On error file_size yields the largest uintmax_t, so an absent file does not match. Only the
    // size is compared, which keeps this cheap enough to ask on each Read of a site asset.
    return fs::file_size(FileOf(bundle), absent) == bundle.size;
}

void BundleStore::Adopt(const std::string& manifestText) {
    // Parsing comes first, since it may throw before anything has changed. The shipped manifest is
    // copied because the new Catalog must own what its places point to.
    const auto next = std::make_shared<const Catalog>(Current()->shipped, Manifest::Parse(manifestText));
    const auto file = cacheFolder / Manifest::kFileName;
    SetObstaclesAside(file);
    if (ReadWholeFile(file) != manifestText) WriteWholeFile(file, manifestText);
    {
        // Held for the swap alone: RemoveAllBut locks the same mutex for each file.
        const std::scoped_lock lock(mutex);
        catalog = next;
    }
    // Comes last, so that a manifest that could not be stored costs no bundles.
    RemoveAllBut(next->site.bundles);
}

void BundleStore::Keep(const Manifest::Bundle& bundle, std::string_view bytes) {
    if (bytes.size() != bundle.size || ToHex(Sha256(bytes)) != bundle.sha256) {
        throw DamagedBundle(bundle.file + " does not match its checksum");
    }
    if (!std::ranges::all_of(BundleArchive(bytes).EntryNames(), StaysInside)) {
        throw DamagedBundle(bundle.file + " has an entry with a path outside it");
    }
    SetObstaclesAside(FileOf(bundle));
    WriteWholeFile(FileOf(bundle), bytes);
}

bool BundleStore::Remove(const Manifest::Bundle& bundle) {
    // Without a cache folder the bundles are the installed ones in site/, which are left alone and
    // count as removed.
    return cacheFolder.empty() || RemoveFile(FileOf(bundle));
}

bool BundleStore::RemoveAll() {
    return RemoveAllBut({});
}

std::shared_ptr<const BundleStore::Catalog> BundleStore::Current() {
    const std::scoped_lock lock(mutex);
    return catalog;
}

fs::path BundleStore::FileOf(const Manifest::Bundle& bundle) const {
    // Naming cached files by hash means that a changed bundle gets a new file instead of
    // overwriting the old, and RemoveAllBut can tell the two apart.
    return cacheFolder.empty() ? siteFolder / bundle.file : cacheFolder / (bundle.sha256 + ".zip");
}

std::shared_ptr<BundleArchive> BundleStore::Open(const fs::path& file) {
    const std::scoped_lock lock(mutex);
    auto& archive = archives[file];
    // If opening throws, the empty slot stays and the next call tries again.
    if (!archive) archive = std::make_shared<BundleArchive>(file);
    return archive;
}

bool BundleStore::RemoveFile(const fs::path& file) {
    const std::scoped_lock lock(mutex);
    // A reader that still holds the shared archive can finish; the next Open starts afresh.
    archives.erase(file);
    std::error_code error;
    fs::remove(file, error);
    // Removing a file that is not there is no error, so it counts as success.
    return !error;
}

bool BundleStore::RemoveAllBut(const std::vector<Manifest::Bundle>& kept) {
    std::set<fs::path> doomed;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(cacheFolder, noFolder)) {
        if (entry.path().extension() == ".zip") doomed.insert(entry.path());
    }
    for (const auto& bundle : kept) doomed.erase(FileOf(bundle));
    bool removed = true;
    for (const auto& file : doomed) removed &= RemoveFile(file);
    return removed;
}

}  // namespace mibbo
