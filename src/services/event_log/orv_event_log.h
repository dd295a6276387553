#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace mibbo::services {

/// One record of the event log.
struct OrvEventLog final {
    std::string name;
    /// Texts and numbers. None may be called "event" or "time".
    Json::Object data = {};
    std::string time = DateTime::Now().Format("yyyy-MM-dd HH:mm:ss");
};

using EventLogList = std::vector<OrvEventLog>;

}  // namespace mibbo::services
