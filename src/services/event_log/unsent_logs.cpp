/*
 * Keeps the waiting records in one list, newest first, and mirrors the stored ones to a JSON file.
 * Begin marks entries with a batch id, and End either erases them or frees them for a later batch.
 * PrepareWrite copies the records on the calling thread, so the returned function can write the
 * file on another thread without touching the list.
 */
#include "services/event_log/unsent_logs.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/storage.h"
#include "services/version_file/velmora_patcher_local_file_manager.h"

namespace mibbo::services::UnsentLogs {
namespace {

// Ids are incremented before use and so start at 1, which leaves 0 free to mean waiting.
constexpr int kNoBatch = 0;
// A long backlog goes in parts: whole, it could outgrow what the service takes, and then never arrive.
constexpr std::size_t kMostRecordsInBatch = 500;

struct Entry {
    OrvEventLog record;
    // Whether the record belongs in the file; false for a new one while its first batch is
    // unanswered.
    bool stored = true;
    int batchId = kNoBatch;
};

struct State {
    bool loaded = false;
    int lastBatchId = kNoBatch;
    Future<> lastWrite;
    std::vector<Entry> entries;
};
RunState<State> state;

std::mutex fileMutex;
std::atomic<int> latestWrite = 0;

const FrameHook kStoreAtExit{Phase::Shutdown, StoreUnanswered, -31};

std::filesystem::path FilePath() {
    return VelmoraPatcherLocalFileManager::LocalFolderPath() / "send_failed_event.json";
}

std::vector<Entry> ReadFile() {
    const std::optional<Json> file = ReadJsonFile(FilePath());
    if (!file) return {};
    try {
        std::vector<Entry> entries;
        for (const Json& item : file->At("failed_event").Items())
            entries.push_back(
                {{item.At("name").AsString(), item["data"].Members(), item.At("time").AsString()}});
        return entries;
    } catch (const DataError& error) {
        SetDamagedFileAside(FilePath(), error.what());
        return {};
    }
}

std::vector<Entry>& Entries() {
    // The flag is set before reading, so a missing or damaged file is not read again at the next
    // call.
    if (!std::exchange(state->loaded, true)) state->entries = ReadFile();
    return state->entries;
}

void WriteFile(const std::filesystem::path& path, const EventLogList& records) {
    Json::Array items;
    for (const OrvEventLog& record : records) {
        const Json data = record.data.empty() ? Json() : Json(record.data);
        items.push_back(Json::Object{{"name", record.name}, {"time", record.time}, {"data", data}});
    }
    try {
        if (items.empty()) {
            std::filesystem::remove(path);
        } else {
            WriteWholeFile(path, Json(Json::Object{{"failed_event", std::move(items)}}).Dump());
        }
    } catch (const std::runtime_error& error) {
        Log::Error("[EventLog] {}", error.what());
    }
}

/// Writes the records as they stand now, from any thread, unless a later write has been prepared by then.
std::function<void()> PrepareWrite() {
    // The newest stand in front, so cutting the tail drops the oldest.
    if (Entries().size() > kMostRecords) Entries().resize(kMostRecords);
    EventLogList records;
    for (const Entry& entry : Entries()) {
        if (entry.stored) records.push_back(entry.record);
    }
    return [path = FilePath(), records = std::move(records), number = ++latestWrite] {
        const std::scoped_lock lock(fileMutex);
        // With writes 4 and 5 prepared, 4 does nothing if it gets the lock after 5 was numbered.
        // Without this check a slow job could put older records back over newer ones.
        if (number == latestWrite) WriteFile(path, records);
    };
}

void WriteNow() {
    PrepareWrite()();
}

void Prepend(const EventLogList& records, bool stored, int batchId) {
    std::vector<Entry>& entries = Entries();
    auto place = entries.begin();
    // insert may move the whole vector, so the position is taken anew from its result. Stepping
    // past the new entry keeps the order: a, b put before c gives a, b, c.
    for (const OrvEventLog& record : records) place = entries.insert(place, {record, stored, batchId}) + 1;
}

}  // namespace

Batch Begin(EventLogList newRecords) {
    Batch batch{++state->lastBatchId, std::move(newRecords)};
    Prepend(batch.records, false, batch.id);
    for (Entry& entry : Entries()) {
        // The new records already carry this batch's id, so they are not added twice. Three new
        // ones leave room for 497 stored ones; 500 or more new ones still go out whole, with no
        // stored ones.
        if (entry.batchId != kNoBatch || batch.records.size() >= kMostRecordsInBatch) continue;
        entry.batchId = batch.id;
        batch.records.push_back(entry.record);
    }
    return batch;
}

void End(int batchId, bool accepted) {
    bool fileChanged = false;
    for (Entry& entry : Entries()) {
        if (entry.batchId != batchId) continue;
        // Acceptance changes the file if it held the record; failure changes it if the record was
        // not yet there.
        fileChanged |= accepted ? entry.stored : !entry.stored;
        if (accepted) continue;
        entry.stored = true;
        entry.batchId = kNoBatch;
    }
    // After a failure the ids were reset above, so nothing matches and the records stay.
    std::erase_if(Entries(), [&](const Entry& entry) { return entry.batchId == batchId; });
    // Offline, every touch of a prop ends here, and none may wait for the disk.
    if (fileChanged) state->lastWrite = Jobs::Run(PrepareWrite());
}

void Add(const EventLogList& records) {
    Prepend(records, true, kNoBatch);
    WriteNow();
}

void StoreUnanswered() {
    // A background write may still be unfinished. Writing again here either makes it outdated or
    // waits for it at the mutex, so the newest state is what remains.
    bool fileChanged = !state->lastWrite.IsDone();
    // The batch ids are kept, so a reply that comes later still finds its records and can take
    // them out of the file.
    for (Entry& entry : state->entries) fileChanged |= !std::exchange(entry.stored, true);
    if (fileChanged) WriteNow();
}

}  // namespace mibbo::services::UnsentLogs
