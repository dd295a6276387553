#pragma once

#include <fstream>
#include <string>

/// Where the game framework keeps its files. Errors of the file system reach the caller as exceptions.
namespace mibbo::framework::PathMgr {

/// The persistent data folder.
std::string GetPersPath();
std::string GetAppPath();
std::string GetResPath();
/// The packaged files, as an address within a package.
std::string GetSteamingPath();

/// Makes the folder and its parents, unless it exists.
void OnGetDirectory(const std::string& path);
/// Makes an empty file, unless it exists. Its folder must.
void OnGetFile(const std::string& path);
/// Empties the file, if it exists.
void ClearBytes(const std::string& path);
/// With all that is in it, if it exists.
void DeleteDirectory(const std::string& target_dir);
/// From its start, and closes it. Empty after any error.
std::string ReadFile(std::ifstream pFileStream);

namespace Analyse {

/// The path of the list, which exists afterwards.
std::string GetList();

}  // namespace Analyse

}  // namespace mibbo::framework::PathMgr
