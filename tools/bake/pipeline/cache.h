// What earlier bakes made. Everything is named by a hash and appears whole or not at all, so any
// number of bakers may share one cache, and deleting any of it only costs time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bake/compiler.h"

namespace mibbo::bake {

/// Stored bytes.
struct Blob {
    std::string sha256;
    std::uint64_t size = 0;
};

/// Something a job asked, and a fingerprint of what it was told.
struct Fact {
    enum class Topic { Source, Sources, Color, Key, Keys, Asset };

    Topic topic = Topic::Source;
    std::vector<std::string> question;
    std::string answer;

    bool operator==(const Fact&) const = default;
};

struct BakedAsset {
    AssetName name;
    Blob blob;
    std::vector<AssetName> dependencies;
};

struct SiteFile {
    std::string path;
    Blob blob;
};

/// What a job wrote; good for as long as its facts hold.
struct Outcome {
    std::vector<Fact> facts;
    std::vector<BakedAsset> assets;
    std::vector<SiteFile> siteFiles;
};

class Cache final {
public:
    explicit Cache(std::filesystem::path folder);

    Blob Store(std::string_view bytes) const;
    /// Throws when the blob is gone or damaged, after forgetting it so that the next bake mends it.
    std::string Load(const Blob& blob) const;
    /// Makes `file` a copy of the blob, unless it is one already.
    void CopyOut(const Blob& blob, const std::filesystem::path& file) const;

    /// The latest first. Outcomes whose blobs are gone are left out.
    std::vector<Outcome> Recall(const std::string& itemHash) const;
    void Remember(const std::string& itemHash, const Outcome& outcome) const;

    /// Deletes what this object was never asked for, oldest first, until `spareBytes` of that are left.
    /// It looks once a day, and leaves the last day's files to whoever else may be baking.
    void Trim(std::uintmax_t spareBytes) const;

private:
    std::filesystem::path PathOf(std::string_view shelf, const std::string& hash) const;
    bool Holds(const Blob& blob) const;

    std::filesystem::path folder;
    mutable std::mutex mutex;
    mutable std::unordered_set<std::string> hashesInUse;
};

}  // namespace mibbo::bake
