/*
 * Holds the one set of folders the process has open, together with the lock on their root. Open
 * takes the lock first, then prepares the folders, publishes them and loads the settings; Close
 * saves the settings before it lets the lock go. The folder getters throw until Open has
 * published.
 */
#include "engine/storage/storage.h"

#include <cstdlib>
#include <memory>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::Storage {
namespace {

namespace fs = std::filesystem;

// Open supplies `root` and `cache`; the other two derive from `root`, so it must stay declared
// first.
struct Folders {
    fs::path root;
    fs::path cache;
    fs::path data = root / "data";
    FolderLock lock{root};
};

std::unique_ptr<Folders> folders;

const Folders& Opened() {
    if (!folders) throw StorageError("no data folder is open");
    return *folders;
}

fs::path UserFolder(const char* variable, std::string_view underHome) {
    // XDG variables count only when absolute; otherwise the folder under HOME is used, such as
    // $HOME/.cache/mibbo.
    if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/')
        return fs::path(chosen) / "mibbo";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("HOME is not set: name a folder with --data-dir");
    return fs::path(home) / underHome / "mibbo";
}

const FrameHook kShutdown{Phase::Shutdown, Close, 1000};

}  // namespace

void Open(const fs::path& root) {
    // Closing first matters when the same root is opened again: flock treats a second descriptor
    // as a rival, even within one process.
    Close();
    std::unique_ptr<Folders> opened(
        root.empty()
            ? new Folders{UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache")}
            : new Folders{fs::absolute(root), fs::absolute(root) / "cache"});
    for (const fs::path& folder : {opened->data, opened->cache}) {
        try {
            MakeWritableFolder(folder);
        } catch (const StorageError& error) {
            // A disk that has turned read-only or full still holds all that is needed to play.
            Log::Error("[Storage] {}", error.what());
        }
        // Must follow the locking, since the sweep would also delete files another instance was
        // still writing.
        RemoveUnfinishedFiles(folder);
    }
    // What a child played, and the sign-in, are for this user alone, whatever each file's own mode says.
    for (const fs::path& folder : {opened->root, opened->data, opened->cache}) {
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error) Log::Warning("[Storage] {} stays open to others: {}", folder.string(), error.message());
    }
    folders = std::move(opened);
    StoredSettings::Load(folders->data / "settings.jsonl");
}

void Close() {
    // Saving comes first, while the lock is still held.
    StoredSettings::Unload();
    folders.reset();
}

bool IsOpen() {
    return folders != nullptr;
}

const fs::path& RootFolder() {
    return Opened().root;
}

const fs::path& DataFolder() {
    return Opened().data;
}

const fs::path& CacheFolder() {
    return Opened().cache;
}

}  // namespace mibbo::Storage
