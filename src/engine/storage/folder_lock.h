#pragma once

#include <filesystem>

namespace mibbo {

/// Keeps other processes out of a folder while it lives. The system lets go when the process dies, so a
/// lock is never stale.
class FolderLock final {
public:
    /// Makes the folder. Throws StorageError when it is in use, or was never locked and cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace mibbo
