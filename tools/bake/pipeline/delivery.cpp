/*
 * Turns the outcomes of a bake into two output trees. Assets of delivered items become parcels,
 * each with its folder and delivery; a parcel that ships pulls in what it depends on, and only
 * then are the parcels split into shipped and other bundles. Files go out through OutputFolder,
 * which remembers each path put there. What it does not remember is deleted as the very last step,
 * so an exception on the way there leaves older files undeleted.
 */
#include "bake/pipeline/delivery.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pipeline/bundle_packer.h"
#include "bake/settings_compiler.h"
#include "engine/assets/manifest.h"

namespace mibbo::bake {
namespace {

namespace fs = std::filesystem;

// The asset belongs to an Outcome reached through the bakery, so a parcel must not outlive that.
struct Parcel {
    const BakedAsset* asset;
    std::string folder;
    FolderDelivery delivery;
};

/// A tree of output files, from which whatever was not put there in this bake is removed.
class OutputFolder final {
public:
    explicit OutputFolder(fs::path root) : root(std::move(root)) {}

    void Put(std::string_view path, std::string_view bytes) {
        if (ReadWholeFile(root / path) != bytes) WriteOutputFile(root / path, bytes);
        kept.insert(root / path);
    }

    void Put(std::string_view path, const Blob& blob, const Cache& cache) {
        cache.CopyOut(blob, root / path);
        kept.insert(root / path);
    }

    void RemoveTheRest() const {
        // Collected before anything is deleted, as the walk must not run into its own removals. It
        // lists a folder before what is in it; reversed, `a/b.txt` goes before `a`, so `a` is
        // already empty when its turn comes and is removed too.
        std::vector<fs::path> all(fs::recursive_directory_iterator(root), {});
        std::ranges::reverse(all);
        for (const auto& path : all) {
            if (fs::is_directory(path) ? fs::is_empty(path) : !kept.contains(path)) fs::remove(path);
        }
    }

private:
    fs::path root;
    // Paths are compared as spelled: one put as `./x` would not match the `x` that the walk finds,
    // and its file would be deleted.
    std::set<fs::path> kept;
};

std::map<AssetName, Parcel> GatherParcels(const Bakery& bakery) {
    std::map<AssetName, Parcel> parcels;
    for (std::size_t index = 0; index < bakery.plan.items.size(); ++index) {
        const Item& item = bakery.plan.items[index].item;
        const Outcome* outcome = bakery.OutcomeOf(index);
        if (!outcome || !item.delivered) continue;
        const std::string folder = item.source ? item.source->folder : "";
        const FolderDelivery delivery = DeliveryOf(folder, bakery.sources);
        for (const auto& asset : outcome->assets)
            parcels.emplace(asset.name, Parcel{&asset, folder, delivery});
    }
    return parcels;
}

// Follows dependencies with a work list. The exchange marks a parcel as shipped and tells whether
// it already was, so each is opened once and cycles end. If only A ships, and A needs B and B
// needs C, then A opens B, B opens C, and all three ship.
void ShipDependencies(std::map<AssetName, Parcel>& parcels) {
    std::vector<const Parcel*> open;
    for (const auto& [name, parcel] : parcels) {
        if (parcel.delivery.shipped) open.push_back(&parcel);
    }
    while (!open.empty()) {
        const Parcel* parcel = open.back();
        open.pop_back();
        for (const auto& name : parcel->asset->dependencies) {
            const auto needed = parcels.find(name);
            if (needed == parcels.end() || std::exchange(needed->second.delivery.shipped, true)) continue;
            open.push_back(&needed->second);
        }
    }
}

/// Packs the shipped parcels, or the others, one bundle to a folder.
Manifest PutBundles(const std::map<AssetName, Parcel>& parcels, bool shipped, const Bakery& bakery,
                    OutputFolder& out) {
    std::map<std::string, std::vector<const Parcel*>> byFolder;
    for (const auto& [name, parcel] : parcels) {
        if (parcel.delivery.shipped == shipped) byFolder[parcel.folder].push_back(&parcel);
    }

    Manifest manifest;
    // `manifest.bundles` and `contents` grow in step, one entry per folder, so that one index
    // later ties them and `packed` together.
    std::vector<std::vector<BakedAsset>> contents;
    for (const auto& [folder, members] : byFolder) {
        auto& bundle = manifest.bundles.emplace_back();
        bundle.file = folder.empty() ? "top" : folder;
        std::ranges::replace(bundle.file, '/', '.');
        bundle.label = shipped ? "" : members.front()->delivery.label;
        contents.emplace_back();
        for (const Parcel* parcel : members) {
            auto& entry = bundle.entries.emplace_back(parcel->asset->name, parcel->asset->blob.size,
                                                      parcel->asset->dependencies);
            for (const auto& name : entry.dependencies) {
                const auto maker = bakery.plan.makers.find(name);
                // A name without a maker in the plan is not refused here; it is only dropped below
                // if no parcel has it.
                if (maker == bakery.plan.makers.end() || bakery.plan.items[maker->second].item.delivered)
                    continue;
                bakery.refusals.Add(
                    std::runtime_error(fmt::format("{} would load {}, which is only a fragment",
                                                   entry.name.Path(), name.Path())),
                    nullptr);
            }
            // What was refused is left out, so that the rest can still be looked at.
            std::erase_if(entry.dependencies, [&](const AssetName& name) { return !parcels.contains(name); });
            contents.back().push_back(*parcel->asset);
        }
    }

    // A bundle that fails keeps size 0, so the others are still packed and their errors reported
    // before the loop below throws.
    std::vector<Blob> packed(contents.size());
    InParallel(contents.size(), [&](std::size_t index) {
        try {
            packed[index] = PackBundle(contents[index], bakery.cache);
        } catch (const std::exception& error) {
            bakery.refusals.Add(error, nullptr);
        }
    });
    for (std::size_t index = 0; index < packed.size(); ++index) {
        auto& bundle = manifest.bundles[index];
        if (packed[index].size == 0) throw std::runtime_error("cannot pack the bundle " + bundle.file);
        bundle.sha256 = packed[index].sha256;
        bundle.size = packed[index].size;
        // The hash in the name gives changed contents a new file name. Folder `ui/icons` becomes
        // `bundles/ui.icons-` plus the first 12 characters of the hash and `.zip`.
        bundle.file = fmt::format("bundles/{}-{:.12}.zip", bundle.file, bundle.sha256);
        out.Put(bundle.file, packed[index], bakery.cache);
    }
    return manifest;
}

}  // namespace

void Deliver(const Bakery& bakery, const fs::path& out) {
    auto parcels = GatherParcels(bakery);
    ShipDependencies(parcels);

    OutputFolder share(out / "share/mibbo");
    OutputFolder site(out / "site");
    for (std::size_t index = 0; index < bakery.plan.items.size(); ++index) {
        if (const Outcome* outcome = bakery.OutcomeOf(index)) {
            OutputFolder& folder = bakery.plan.items[index].item.shipsFiles ? share : site;
            for (const auto& file : outcome->siteFiles) folder.Put(file.path, file.blob, bakery.cache);
        }
    }
    const std::string siteManifest = PutBundles(parcels, false, bakery, site).ToText();
    Manifest shipped = PutBundles(parcels, true, bakery, share);
    shipped.unbuilt = UnbuiltNames(bakery.sources);

    site.Put(Manifest::kFileName, siteManifest);
    share.Put(Manifest::kSiteCopyFileName, siteManifest);
    share.Put(Manifest::kFileName, shipped.ToText());
    site.RemoveTheRest();
    share.RemoveTheRest();
}

}  // namespace mibbo::bake
