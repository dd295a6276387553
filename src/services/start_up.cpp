/*
 * Runs the two start-up initialisers one after the other, the Firebase one first.
 */
#include "services/start_up.h"

#include "services/analytics/firebase_analytics_manager.h"
#include "services/core/velmora_api_manager.h"

namespace mibbo::services {

void StartUp() {
    OrvFirebaseManager::InitRuntime();
    VelmoraAPIManager::InitApplication();
}

}  // namespace mibbo::services
