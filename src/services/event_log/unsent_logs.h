#pragma once

// Records that the event log has not yet accepted, kept in my_app_data/send_failed_event.json.
//
// A stored record stays in the file until a batch that carries it is accepted, and travels in one batch at a
// time. A new record joins the file when its batch fails, or is still unanswered as the app pauses or closes;
// so a batch that goes well costs no write. Only the newest kMostRecords are kept. Main thread only.

#include "services/event_log/orv_event_log.h"

namespace mibbo::services::UnsentLogs {

inline constexpr std::size_t kMostRecords = 3000;

struct Batch final {
    int id = 0;
    /// The new ones, then the stored ones.
    EventLogList records;
};

/// A batch of these records and the stored ones that no other batch carries.
Batch Begin(EventLogList newRecords);
void End(int batchId, bool accepted);

/// Stores records for the next batch, ahead of those that wait already.
void Add(const EventLogList& records);
/// Stores the new records of every batch under way. The file is up to date when it returns.
void StoreUnanswered();

}  // namespace mibbo::services::UnsentLogs
