/*
 * Builds JSON replies and picks the handler for a request by trying the routes in the order they
 * were added.
 */
#include "backend/server/router.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace mibbo::backend {

Reply Reply::OfJson(const Json& value, int status) {
    return {.status = status, .contentType = "application/json; charset=utf-8", .body = value.Dump()};
}

Reply Reply::Refusal(int status, std::string_view reason) {
    return OfJson(Json::Object{{"errCode", status}, {"errMsg", reason}, {"show", false}}, status);
}

Reply Router::Answer(const Request& request) const {
    for (const Route& route : routes) {
        const bool fits =
            route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
        // A route for another method does not end the search, so GET and POST can share a path.
        if (!fits || route.method != request.method) continue;
        try {
            return route.handler(request);
        } catch (const std::exception& error) {
            Log::Error("[Service] {} {}: {}", route.method, route.path, error.what());
            // The client gets a fixed word, and the exception's text goes only to the log.
            return Reply::Refusal(500, "server_error");
        }
    }
    return Reply::Refusal(404, "not_found");
}

}  // namespace mibbo::backend
