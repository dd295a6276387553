#pragma once

// What the app did that a user or a server could notice, for the driver and tests. Off unless started.

#include <string_view>

#include "engine/core/json.h"

namespace mibbo::Trace {

void Start();
bool IsOn();
/// Adds {t, kind, name, ...details}. Any thread may record.
void Record(std::string_view kind, std::string_view name, Json::Object details = {});
/// All entries since the last call.
Json::Array Take();

}  // namespace mibbo::Trace
