#pragma once

#include <string>
#include <vector>

namespace mibbo::services {

struct EventPopupHistory final {
    std::string eventId;
    /// The earliest moment of the next showing.
    std::string nextTime;
    /// The showings left.
    int exposeValue = 0;
};

/// Keeps how often each event has been shown. Whatever is damaged in the file is logged and skipped.
namespace EventPopupHistoryFileManager {

inline constexpr char strEventHistoryFileName[] = "event_history.json";

/// False when there is no file to read.
bool ReadEventHistoryFile();
/// As last read; null for an event that has no history.
const EventPopupHistory* Find(const std::string& eventId);

/// Adds these to the lines that will be written, in place of any with the same id.
void CreateSaveHistoryList(const std::vector<EventPopupHistory>& list);
/// Throws StorageError, and then leaves the file as it was.
void SaveEventHistoryFile();

}  // namespace EventPopupHistoryFileManager

}  // namespace mibbo::services
