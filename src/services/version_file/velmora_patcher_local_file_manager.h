#pragma once

#include <filesystem>
#include <string>

#include "engine/core/routine.h"

namespace mibbo::services {

/// Fetches the version file and keeps a copy. It must outlive its routines.
class VelmoraPatcherLocalFileManager final {
public:
    static constexpr char versionFileName[] = "version_data.json";
    /// "my_app_data" in the data folder, which the services share.
    static std::filesystem::path LocalFolderPath();

    VelmoraPatcherLocalFileManager(std::string requestURL, std::filesystem::path localFileInfo)
        : requestURL(std::move(requestURL)), localFileInfo(std::move(localFileInfo)) {}

    /// Only a reply that is a JSON object replaces the copy; after any other, the copy is used.
    Routine RunLocalFileUpdate();
    Routine DownloadFileFromWeb();
    void ReadLocalFile();
    const std::string& GetLocalFileText() const { return localFileText; }

private:
    std::string requestURL;
    std::filesystem::path localFileInfo;
    std::string localFileText;
};

}  // namespace mibbo::services
