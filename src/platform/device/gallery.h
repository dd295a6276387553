#pragma once

// Where photos go for a parent to find them: an album in the user's pictures folder ($XDG_PICTURES_DIR, else
// ~/Pictures). An app given a folder of its own with --data-dir keeps its albums in a Pictures folder inside
// that one instead, so that a trial run leaves the user's own pictures alone.

#include <filesystem>
#include <string_view>

namespace mibbo::platform::Gallery {

/// The album's folder, not yet made. Throws StorageError while no data folder is open.
std::filesystem::path Folder(std::string_view album);

/// Copies a picture into the album under its own name, making the album if need be, and gives the copy's
/// path. Throws StorageError.
std::filesystem::path Add(const std::filesystem::path& picture, std::string_view album);

}  // namespace mibbo::platform::Gallery
