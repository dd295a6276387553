/*
 * Picks the pictures folder that an album belongs in, and copies pictures there under their own
 * file names.
 */
#include "platform/device/gallery.h"

#include <cstdlib>

#include "engine/storage/storage.h"

namespace mibbo::platform::Gallery {

namespace fs = std::filesystem;

fs::path Folder(std::string_view album) {
    // A folder given with --data-dir holds the cache too; the user's own data folder does not.
    const fs::path& root = Storage::RootFolder();
    // With the root /tmp/trial and the cache in /tmp/trial/cache, the album Cats becomes
    // /tmp/trial/Pictures/Cats.
    if (Storage::CacheFolder().parent_path() == root) return root / "Pictures" / album;
    // A relative path is passed over, since it would depend on the working directory.
    if (const char* chosen = std::getenv("XDG_PICTURES_DIR"); chosen && chosen[0] == '/')
        return fs::path(chosen) / album;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("HOME is not set, so there is no pictures folder");
    return fs::path(home) / "Pictures" / album;
}

fs::path Add(const fs::path& picture, std::string_view album) {
    const fs::path folder = Folder(album);
    const fs::path copy = folder / picture.filename();
    // Read before the folder is made, so that an unreadable picture leaves no empty album behind.
    const std::optional<std::string> bytes = ReadWholeFile(picture);
    if (!bytes) throw StorageError("cannot read " + picture.string());
    MakeWritableFolder(folder);
    WriteWholeFile(copy, *bytes);
    return copy;
}

}  // namespace mibbo::platform::Gallery
