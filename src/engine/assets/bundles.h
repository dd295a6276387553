// Downloadable content (content/docs/bundles.md). Main thread only.
//
// - Until `UseCache` is called, all content counts as installed: it is read from site/ beside the program.
// - Loading never downloads. An asset whose bundle is not in the cache fails to load.
// - A bundle is in the cache whole and with the right SHA-256, or not at all, whenever the app is killed.
// - A name is a label, a key or a tail of one, or "kind:key" where kinds share a name. It stands for all
//   that it depends on. A name that means nothing fails the call, and is a fault unless listed as unbuilt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/core/future.h"

namespace mibbo::Bundles {

struct Options {
    /// Holds share/mibbo/. Empty for the folder that the program lies in.
    std::filesystem::path root;
    /// Ours alone: what does not belong there is removed.
    std::filesystem::path cacheFolder;
    /// The address under which manifest.json is served, with no final slash.
    std::string siteUrl;
};

/// From now until shutdown, content that was not shipped must be downloaded.
void UseCache(Options options);
/// Begins to read, on another thread, the manifests that `UseCache` with the same folders reads, so that a
/// start can open its window meanwhile.
void PrepareCache(const Options& options);
/// Reads all content straight from the share/ and site/ under `root`.
void UseInstalled(const std::filesystem::path& root);

/// What a download would have to fetch. For a label the site is first asked for its latest manifest;
/// when it does not answer, that is a failure only if something is missing. Keys are answered at once.
Future<std::int64_t> MissingBytes(std::vector<std::string> names);

/// Fetches the latest manifest (unless MissingBytes just has), then what is missing, with progress by bytes.
/// After a failure the finished bundles stay, so that the next call goes on from there.
Future<> Download(std::vector<std::string> names);

/// What stopped a MissingBytes or Download, for words that a family can act on. Their failures say it first,
/// as "disk: cannot write ...".
enum class Trouble {
    Network,
    /// The cache could not be written: the disk is full or read-only.
    Disk,
    /// The site's manifest or a bundle was not as it should be.
    Data,
};
/// Read from a failure's message; Network for one that does not say.
Trouble TroubleOf(std::string_view error);

/// What the bundles of that label hold, downloaded or not.
std::vector<AssetName> AssetsLabelled(std::string_view label);

/// Removes the downloaded bundles that the name needs. What is loaded stays usable.
bool Clear(const std::string& name);
bool ClearAll();

}  // namespace mibbo::Bundles
