/*
 * Turns events and user properties into JSON and appends each as a line to a file, which is opened
 * anew for each entry.
 */
#include "services/analytics/analytics_file.h"

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/storage/storage.h"

namespace mibbo::services::AnalyticsFile {
namespace {

// Appended and never synced: a tap must not wait for the disk, and a crash costs at most the last line.
void Append(Json entry) {
    if (!IsAvailable()) return;
    entry.Set("time", DateTime::Now().Format("yyyy-MM-ddTHH:mm:ssK"));
    const std::string line = entry.Dump() + '\n';
    const std::filesystem::path path = Storage::DataFolder() / "analytics.jsonl";

    // A missing file sets this code instead of throwing; it then needs no rename, and the append
    // creates it.
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(path, absent);
    std::error_code stuck;
    // The limit is 524288 bytes: at 524200, a line of 88 still fits, while one of 89 starts a new
    // file.
    if (!absent && size + line.size() > kMaxBytes)
        std::filesystem::rename(path, Storage::DataFolder() / "analytics.old.jsonl", stuck);
    // After a failed rename nothing is written, so the full file cannot grow. The flush brings a
    // write error to light before the stream is tested.
    if (stuck || !(std::ofstream(path, std::ios::app) << line << std::flush))
        Log::Warning("[Analytics] cannot write {}", path.string());
}

}  // namespace

bool IsAvailable() {
    return Storage::IsOpen();
}

void AddEvent(std::string_view name, const Json::Object& parameters) {
    Trace::Record("event", name, {{"params", parameters}});
    Append(Json::Object{{"event", name}, {"params", parameters}});
}

void AddUserProperty(std::string_view name, std::string_view value) {
    Append(Json::Object{{"user_property", name}, {"value", value}});
}

}  // namespace mibbo::services::AnalyticsFile
