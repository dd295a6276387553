/*
 * Finds the version text for this run and hands it to the parser. SetupPath notes the day's first
 * opening, prepares the folder, then downloads the file or reads the earlier copy into `state`;
 * SetupPatcherModule parses that text afterwards. With neither a connection nor a copy the text is
 * empty, and the parser leaves the container alone.
 */
#include "services/version_file/velmora_patcher_module.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/net/network.h"
#include "engine/storage/stored_settings.h"
#include "services/core/app_settings.h"
#include "services/version_file/velmora_patcher_data_parsor.h"
#include "services/version_file/velmora_patcher_local_file_manager.h"

namespace mibbo::services::VelmoraPatcherModule {
namespace {

struct State {
    std::string strVersionFileText;
    // Stays false until CheckFirstOpenToday or SetFirstTimeOpenToday sets it.
    bool isFirstTimeOpenToday = false;
};
RunState<State> state;

}  // namespace

Routine SetupPatcherModule() {
    co_await SetupPath();
    co_await VelmoraPatcherDataParsor::ParsingPathcerDataFromText(state->strVersionFileText);
}

Routine SetupPath() {
    const std::filesystem::path folder = VelmoraPatcherLocalFileManager::LocalFolderPath();
    const std::filesystem::path cacheFile = folder / VelmoraPatcherLocalFileManager::versionFileName;
    // Comes before the early exits, so the day is noted even without a folder or a connection.
    CheckFirstOpenToday();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        // A file in its place, or a disk with no room for a folder: the app does without event pop-ups.
        Log::Error("[VelmoraPatcher] {} cannot be made, so there is no version file: {}", folder.string(),
                   error.message());
        // Drops the text of an earlier call, so that SetupPatcherModule does not parse it again.
        state->strVersionFileText.clear();
        co_return;
    }
    if (!CheckVersionFileWhenFirstOpen(cacheFile)) {
        state->strVersionFileText.clear();
        co_return;
    }

    // Lives in this routine's frame, and so outlasts the download awaited below.
    VelmoraPatcherLocalFileManager file(VelmoraSettingAppInfomation::GetPatcherUrl(), cacheFile);
    if (IsEnableInternet()) {
        co_await file.RunLocalFileUpdate();
    } else {
        file.ReadLocalFile();
    }
    state->strVersionFileText = file.GetLocalFileText();
}

// Today's date is stored at once, so a second call on the same day finds a match and turns the
// flag false. The test is for a different date, not a later one, so a clock set back a day counts
// as a first opening too.
void CheckFirstOpenToday() {
    const std::string today = DateTime::Now().Format("yyyyMMdd");
    const std::string last = StoredSettings::GetString(LastOpenDateKey);
    state->isFirstTimeOpenToday = last != today;
    Log::Info("[FirstOpenCheck] Last: {} / Today: {} → {}", last, today,
              last != today ? "Mismatch : today first open" : "Match : not first open");
    StoredSettings::SetString(LastOpenDateKey, today);
    StoredSettings::Save();
}

bool IsFirstTimeOpenToday() {
    return state->isFirstTimeOpenToday;
}

void SetFirstTimeOpenToday(bool first) {
    state->isFirstTimeOpenToday = first;
}

bool IsEnableInternet() {
    return Network::IsReachable();
}

bool CheckVersionFileWhenFirstOpen(const std::filesystem::path& cacheFile) {
    return IsEnableInternet() || std::filesystem::exists(cacheFile);
}

}  // namespace mibbo::services::VelmoraPatcherModule
