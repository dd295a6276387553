/*
 * Builds the framework's paths on the storage data folder and wraps the file operations on them.
 * The helpers look at what exists first, so making what is there or clearing what is not changes
 * nothing.
 */
#include "framework/data/path_mgr.h"

#include <sstream>

#include "engine/core/application.h"
#include "engine/storage/storage.h"

namespace mibbo::framework::PathMgr {

namespace fs = std::filesystem;

std::string GetPersPath() {
    return Storage::DataFolder();
}

std::string GetAppPath() {
    return GetPersPath();
}

std::string GetResPath() {
    return GetAppPath() + "/Resources";
}

std::string GetSteamingPath() {
    return "jar:file://" + Application::RootFolder().string() + "!/assets/";
}

void OnGetDirectory(const std::string& path) {
    fs::create_directories(path);
}

void OnGetFile(const std::string& path) {
    if (fs::is_regular_file(path)) return;
    // Append mode creates a missing file but does not truncate one that appeared since the check.
    if (!std::ofstream(path, std::ios::app)) throw StorageError("Cannot make the file " + path);
}

void ClearBytes(const std::string& path) {
    if (fs::is_regular_file(path)) fs::resize_file(path, 0);
}

void DeleteDirectory(const std::string& target_dir) {
    if (fs::is_directory(target_dir)) fs::remove_all(target_dir);
}

std::string ReadFile(std::ifstream pFileStream) {
    // An earlier read may have left the stream in a failed state, in which seekg does nothing.
    pFileStream.clear();
    std::ostringstream bytes;
    // Inserting an empty buffer sets the fail bit on `bytes`, so an empty file also takes the
    // branch for errors.
    return pFileStream.seekg(0) && bytes << pFileStream.rdbuf() ? std::move(bytes).str() : "";
}

std::string Analyse::GetList() {
    const std::string path = GetPersPath() + "/analyse.txt";
    OnGetFile(path);
    return path;
}

}  // namespace mibbo::framework::PathMgr
