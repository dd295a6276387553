#pragma once

// Where the app keeps things. From Open until the frame loop shuts down, this process alone uses the folders.
//
//     ROOT/data/    the persistent data folder, with the stored settings in settings.jsonl
//     ROOT/cache/   what can be fetched again (without --data-dir: $XDG_CACHE_HOME/mibbo)

#include <filesystem>

#include "engine/storage/files.h"

namespace mibbo::Storage {

/// Locks the folders, closes them to other users, clears away unfinished files and loads the stored settings.
/// An empty `root` means $XDG_DATA_HOME/mibbo. Throws StorageError when another instance has it, or when it
/// is new and cannot be written. One that has been used before opens even if it has become read-only, which
/// is logged.
void Open(const std::filesystem::path& root = {});
/// Saves the stored settings and lets go. The frame loop's shutdown does this last of all.
void Close();
bool IsOpen();

// Absolute paths. Any thread may ask; they throw StorageError unless open.
const std::filesystem::path& RootFolder();
const std::filesystem::path& DataFolder();
const std::filesystem::path& CacheFolder();

}  // namespace mibbo::Storage
