/*
 * Holds the cached photos in one shared state, each as a texture with its PNG bytes, and mirrors
 * them in a folder. The calls that read or change photos first go through EnsureInitialized, which
 * loads the folder once. A change edits `photos`, then runs Evict, then writes or removes the
 * folder. Evict has to follow every edit, because GetCachedPhotos hands out `textures`, which only
 * Evict rebuilds.
 */
#include "ar/photos/photo_capture_cache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace mibbo::ar::photos {
namespace {

struct CachedPhoto {
    std::shared_ptr<Texture> texture;
    /// Its PNG, made once when it comes, so that a save encodes only the photo just taken.
    std::string png;
};

struct Cache {
    std::vector<CachedPhoto> photos;
    /// Kept beside `photos` for GetCachedPhotos' view.
    std::vector<std::shared_ptr<Texture>> textures;
    bool isInitialized = false;
};
RunState<Cache> cache;

std::string FileName(std::size_t position) {
    return PhotoCaptureCache::CachedFilePrefix + std::to_string(position) +
           PhotoCaptureCache::CachedFileExtension;
}

bool IsCachedFileName(const std::string& name) {
    const std::string prefix = PhotoCaptureCache::CachedFilePrefix;
    const std::string extension = PhotoCaptureCache::CachedFileExtension;
    return name.size() > prefix.size() + extension.size() && name.starts_with(prefix) &&
           name.ends_with(extension);
}

// Drops from the front, where the oldest stand: with a limit of three, a fourth photo pushes out
// the first. The textures are rebuilt even when nothing is dropped, since callers also come here
// after removing a photo themselves.
void Evict() {
    while (cache->photos.size() > std::size_t(PhotoCaptureCache::MaxCacheSize)) {
        cache->photos.erase(cache->photos.begin());
    }
    cache->textures.clear();
    for (const CachedPhoto& photo : cache->photos) cache->textures.push_back(photo.texture);
}

void LoadFromDisk() {
    cache->photos.clear();
    const std::filesystem::path folder = PhotoCaptureCache::GetCacheDirectoryPath();
    try {
        const std::optional<Json> index = ReadJsonFile(folder / PhotoCaptureCache::MetadataFileName);
        // A missing index, or one of another shape, leaves the cache empty and is not an error.
        if (!index || !index->IsObject() || !(*index)["fileNames"].IsArray()) return;
        for (const Json& name : (*index)["fileNames"].Items()) {
            // Only plain names inside the folder: an index is no way to read files elsewhere.
            const std::filesystem::path file = name.AsString();
            if (file.has_parent_path() || file.empty()) continue;
            std::optional<std::string> bytes = ReadWholeFile(folder / file);
            if (!bytes) continue;
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            std::shared_ptr<Texture> texture = Texture::Decode({data, bytes->size()}, 8192);
            // The bytes just read become the photo's PNG, so later saves write them back without
            // encoding again. A file that does not decode is passed over and the rest still load.
            if (texture) cache->photos.push_back({std::move(texture), std::move(*bytes)});
        }
    } catch (const std::exception& failure) {
        Log::Warning("[PhotoCaptureCache] Failed to load cached photos. {}", failure.what());
        // An exception part-way also drops the photos read before it.
        cache->photos.clear();
    }
    Evict();
}

void EnsureInitialized() {
    if (cache->isInitialized) return;
    LoadFromDisk();
    // Set even when nothing could be loaded, so a broken index is not read again on each call.
    cache->isInitialized = true;
}

void SaveToDisk() {
    const std::filesystem::path folder = PhotoCaptureCache::GetCacheDirectoryPath();
    try {
        MakeWritableFolder(folder);
        std::vector<std::string> names;
        for (std::size_t position = 0; position < cache->photos.size(); ++position) {
            const CachedPhoto& photo = cache->photos[position];
            if (photo.png.empty()) continue;
            // Names follow the position, so an eviction shifts them: with A, B, C kept and D
            // added, B moves from cached_photo_1.png to cached_photo_0.png. That is why all photos
            // are written, not just the new one.
            WriteWholeFile(folder / FileName(position), photo.png);
            names.push_back(FileName(position));
        }
        // Only now that the new ones are whole do the leftovers go.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Only names of the cache's own pattern may go, so the index stays. After a drop from
            // three photos to two, this removes cached_photo_2.png.
            if (IsCachedFileName(name) && std::ranges::find(names, name) == names.end()) {
                std::filesystem::remove(entry.path());
            }
        }
        Json::Array listed(names.begin(), names.end());
        const Json index = Json::Object{{"fileNames", std::move(listed)}};
        WriteWholeFile(folder / PhotoCaptureCache::MetadataFileName, index.Dump(2));
    } catch (const std::exception& failure) {
        Log::Warning("[PhotoCaptureCache] Failed to save cached photos. {}", failure.what());
    }
}

}  // namespace

std::filesystem::path PhotoCaptureCache::GetCacheDirectoryPath() {
    return Storage::DataFolder() / CacheFolderName;
}

int PhotoCaptureCache::CachedCount() {
    EnsureInitialized();
    return static_cast<int>(cache->photos.size());
}

void PhotoCaptureCache::SetLastCaptured(std::shared_ptr<Texture> texture) {
    EnsureInitialized();
    if (!texture) return;
    // Encoded before the next line moves the texture away.
    std::string png = texture->ToBitmap().EncodeOpaquePng();
    cache->photos.push_back({std::move(texture), std::move(png)});
    Evict();
    SaveToDisk();
}

std::shared_ptr<Texture> PhotoCaptureCache::GetLastCaptured() {
    EnsureInitialized();
    return cache->photos.empty() ? nullptr : cache->photos.back().texture;
}

std::shared_ptr<Texture> PhotoCaptureCache::ConsumeLastCaptured() {
    EnsureInitialized();
    if (cache->photos.empty()) return nullptr;
    std::shared_ptr<Texture> newest = std::move(cache->photos.back().texture);
    cache->photos.pop_back();
    // One photo fewer leaves nothing to evict; the call is for the rebuilt `textures`, which would
    // otherwise still hold the consumed photo.
    Evict();
    SaveToDisk();
    return newest;
}

std::span<const std::shared_ptr<Texture>> PhotoCaptureCache::GetCachedPhotos() {
    EnsureInitialized();
    return cache->textures;
}

std::shared_ptr<Texture> PhotoCaptureCache::GetRandomCachedPhoto() {
    EnsureInitialized();
    if (cache->photos.empty()) return nullptr;
    return cache->photos[Random::Game().Range(0, int(cache->photos.size()))].texture;
}

void PhotoCaptureCache::Clear() {
    EnsureInitialized();
    cache->photos.clear();
    Evict();
    std::error_code ignored;
    // With the error code, a folder that is not there or cannot be removed does not throw.
    std::filesystem::remove_all(GetCacheDirectoryPath(), ignored);
}

}  // namespace mibbo::ar::photos
