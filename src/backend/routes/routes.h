#pragma once

#include "backend/local_service.h"
#include "backend/server/router.h"
#include "backend/store/attempt_limits.h"
#include "backend/store/database.h"
#include "backend/store/stream_signer.h"

namespace mibbo::backend {

/// What the routes share. It outlives the router.
struct ServiceState final {
    ServiceOptions options;
    Database database{options.dataFolder / "service.db"};
    StreamSigner signer{database};
    AttemptLimits attempts;
};

void AddEventRoutes(Router& router, ServiceState& state);
void AddVersionRoute(Router& router, ServiceState& state);
void AddAccountRoutes(Router& router, ServiceState& state);
void AddCatalogueRoutes(Router& router, ServiceState& state);
/// Takes every GET that is left, so it goes last.
void AddSiteRoutes(Router& router, ServiceState& state);

/// The pages that the app opens in a browser.
inline constexpr std::string_view kDocumentsPath = "/documents/";

/// Each folder directly under this one holds one film, and opens only to that film's grant.
inline constexpr std::string_view kStreamsPath = "/video/streams/";

}  // namespace mibbo::backend
