#pragma once

// The three newest photos that the camera and the hair try-on took, kept across runs as PNG files with a
// small index beside them in the data folder, for the hallway's frame to show. Main thread only.
//
// Each save writes every photo whole over its own name, then removes the files that no longer belong, and
// writes the index last: a run killed half-way, or a disk that fills, leaves the photos of the last index
// that was written.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace mibbo::ar::photos {

class PhotoCaptureCache {
public:
    static constexpr int MaxCacheSize = 3;
    static constexpr const char* CacheFolderName = "PhotoCache";
    static constexpr const char* MetadataFileName = "photo_cache_meta.json";
    static constexpr const char* CachedFilePrefix = "cached_photo_";
    static constexpr const char* CachedFileExtension = ".png";

    static int CachedCount();
    /// The newest; evicts the oldest beyond three and saves. Null is ignored.
    static void SetLastCaptured(std::shared_ptr<Texture> texture);
    /// Null when empty.
    static std::shared_ptr<Texture> GetLastCaptured();
    /// Removes the newest and saves; null, and nothing written, when empty.
    static std::shared_ptr<Texture> ConsumeLastCaptured();
    /// Oldest first. The span is valid until the next change; take a copy to keep it.
    static std::span<const std::shared_ptr<Texture>> GetCachedPhotos();
    /// Null when empty.
    static std::shared_ptr<Texture> GetRandomCachedPhoto();
    /// Empties the cache and removes its folder with all that is in it.
    static void Clear();

    static std::filesystem::path GetCacheDirectoryPath();
};

}  // namespace mibbo::ar::photos
