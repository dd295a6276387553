#pragma once

namespace mibbo::services {

/// Creates the services that last from the app's start to its end. Storage and the hosts must be set up.
void StartUp();

}  // namespace mibbo::services
