#pragma once

// Where analytics end up: analytics.jsonl in the data folder, one entry a line. Nothing leaves the machine.
// A full file replaces analytics.old.jsonl, so the two never hold more than twice the limit. Failures are
// logged and never thrown. Main thread only.

#include <cstdint>
#include <string_view>

#include "engine/core/json.h"

namespace mibbo::services::AnalyticsFile {

inline constexpr std::uintmax_t kMaxBytes = 512 << 10;

bool IsAvailable();
void AddEvent(std::string_view name, const Json::Object& parameters);
void AddUserProperty(std::string_view name, std::string_view value);

}  // namespace mibbo::services::AnalyticsFile
