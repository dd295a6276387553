#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/files.h"

namespace mibbo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "lock";
    if (::access(file.c_str(), F_OK) != 0) MakeWritableFolder(folder);
    descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // Named for what it is, so that whoever reads this knows what to remove or mend.
        if (errno == EISDIR)
            throw StorageError(fmt::format("{} is a folder, where the app keeps a lock file", file.string()));
        const std::string reason = std::generic_category().message(errno);
        throw StorageError(fmt::format("cannot open the lock file {}: {}", file.string(), reason));
    }
    // A file system without locks is no reason to refuse to start.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw StorageError(fmt::format("another instance is already using {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor);
}

}  // namespace mibbo
