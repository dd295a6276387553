/*
 * Downloads the version file, judges the reply and either stores it as the new copy or falls back
 * on the old one. After RunLocalFileUpdate, GetLocalFileText gives the text to use.
 */
#include "services/version_file/velmora_patcher_local_file_manager.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/storage.h"

namespace mibbo::services {

std::filesystem::path VelmoraPatcherLocalFileManager::LocalFolderPath() {
    return Storage::DataFolder() / "my_app_data";
}

Routine VelmoraPatcherLocalFileManager::RunLocalFileUpdate() {
    co_await DownloadFileFromWeb();
    // A hotel's log-in page is a successful reply too.
    if (!Json::TryParse(localFileText).value_or(Json()).IsObject()) {
        // Also overwrites an unusable reply, which would otherwise stay in `localFileText`.
        ReadLocalFile();
        co_return;
    }
    try {
        WriteWholeFile(localFileInfo, localFileText);
    } catch (const StorageError& error) {
        // A failed write costs only the copy; the fresh text stays in memory for this run.
        Log::Error("[VersionFile] {}", error.what());
    }
}

Routine VelmoraPatcherLocalFileManager::DownloadFileFromWeb() {
    const HttpResponse reply = co_await Http::Get(requestURL);
    if (reply.Ok()) {
        localFileText = reply.body;
    } else {
        // `localFileText` stays as it was: empty in a new object, which makes RunLocalFileUpdate
        // turn to the copy.
        Log::Warning("[Exception] Network error while request version file - {}", reply.error);
    }
}

void VelmoraPatcherLocalFileManager::ReadLocalFile() {
    // Without a readable copy the text becomes empty.
    localFileText = ReadWholeFile(localFileInfo).value_or("");
}

}  // namespace mibbo::services
