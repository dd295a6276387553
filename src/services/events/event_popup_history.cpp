#include "services/events/event_popup_history.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "services/events/event_popup_info.h"
#include "services/version_file/velmora_patcher_local_file_manager.h"

namespace mibbo::services::EventPopupHistoryFileManager {
namespace {

RunState<std::vector<EventPopupHistory>> diReadHistory;
RunState<std::vector<EventPopupHistory>> diSaveHistory;

std::filesystem::path HistoryFile() {
    return VelmoraPatcherLocalFileManager::LocalFolderPath() / strEventHistoryFileName;
}

void ReadLine(const Json& line) {
    try {
        EventPopupHistory history{TextOf(line.At("event_id")), TextOf(line.At("next_time")),
                                  line.At("expose_value").AsInt()};
        if (Find(history.eventId)) throw DataError(history.eventId + " is there twice");
        diReadHistory->push_back(std::move(history));
    } catch (const DataError& error) {
        Log::Error("Make event history exception : {}", error.what());
    }
}

}  // namespace

bool ReadEventHistoryFile() {
    const std::optional<Json> file = ReadJsonFile(HistoryFile());
    if (!file) return false;
    const Json& lines = (*file)["event_history"];
    if (!lines.IsArray()) {
        SetDamagedFileAside(HistoryFile(), "it holds no list of events");
        return false;
    }
    diReadHistory->clear();
    for (const Json& line : lines.Items()) ReadLine(line);
    return true;
}

const EventPopupHistory* Find(const std::string& eventId) {
    const auto found = std::ranges::find(*diReadHistory, eventId, &EventPopupHistory::eventId);
    return found == diReadHistory->end() ? nullptr : &*found;
}

void CreateSaveHistoryList(const std::vector<EventPopupHistory>& list) {
    for (const EventPopupHistory& history : list) {
        const auto older = std::ranges::find(*diSaveHistory, history.eventId, &EventPopupHistory::eventId);
        (older == diSaveHistory->end() ? diSaveHistory->emplace_back() : *older) = history;
    }
}

void SaveEventHistoryFile() {
    Json::Array lines;
    for (const EventPopupHistory& history : *diSaveHistory) {
        lines.emplace_back(Json::Object{{"event_id", history.eventId},
                                        {"next_time", history.nextTime},
                                        {"expose_value", history.exposeValue}});
    }
    WriteWholeFile(HistoryFile(), Json(Json::Object{{"event_history", lines}}).Dump(2));
}

}  // namespace mibbo::services::EventPopupHistoryFileManager
