#pragma once

#include "engine/core/application.h"

namespace mibbo::services::VelmoraTestHelper {

/// Whether to use the test hosts, as a developer's run does.
inline bool GetIsTestMode() {
    return Application::IsDeveloperMode();
}

}  // namespace mibbo::services::VelmoraTestHelper
