/*
 * Joins the route groups, the state they share and the loopback server into one object whose
 * lifetime is the service's. The public functions pass through to Parts, which keeps the server's
 * types out of the header.
 */
#include "backend/local_service.h"

#include <ctime>

#include "backend/routes/routes.h"
#include "backend/server/loopback_server.h"

namespace mibbo::backend {
namespace {

Router AllRoutes(ServiceState& state) {
    Router router;
    AddEventRoutes(router, state);
    AddVersionRoute(router, state);
    AddAccountRoutes(router, state);
    AddCatalogueRoutes(router, state);
    AddSiteRoutes(router, state);
    return router;
}

}  // namespace

int64_t RealUnixSeconds() {
    return std::time(nullptr);
}

struct LocalService::Parts {
    explicit Parts(ServiceOptions options)
        : state{std::move(options)},
          server(AllRoutes(state), state.options.port,
                 {.key = state.options.key, .publicFolder = std::string(kDocumentsPath)}) {}

    // The order matters: the routes hold references to the state, so it is built before the server
    // and destroyed after it. Parts stays at one heap address, which keeps those references good.
    ServiceState state;
    LoopbackServer server;
};

LocalService::LocalService(ServiceOptions options) : parts(std::make_unique<Parts>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
LocalService::~LocalService() = default;

std::string LocalService::Origin() const {
    return parts->server.Origin();
}

}  // namespace mibbo::backend
