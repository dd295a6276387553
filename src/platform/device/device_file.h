#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace mibbo::platform {

/// What the device keeps on the app's behalf, apart from the stored settings so that clearing those leaves
/// it alone. Null when there is nothing, and when the file was damaged and has been set aside.
Json ReadDeviceFile(std::string_view name);
/// Logs a failure and gives false. While no data folder is open there is nothing to write, and that is no
/// failure.
bool WriteDeviceFile(std::string_view name, const Json& contents);

}  // namespace mibbo::platform
