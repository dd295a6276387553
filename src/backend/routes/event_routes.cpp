#include "backend/routes/routes.h"
#include "engine/core/json.h"
#include "engine/crypto/secure_random.h"

namespace mibbo::backend {
namespace {

constexpr int64_t kMostBatches = 1000;
constexpr int64_t kMostHistoryBytes = 8 << 20;

Reply Remember(ServiceState& state, std::string_view route, const Json& batch) {
    state.database.Query("INSERT INTO history (route, received, body) VALUES (?, ?, ?)",
                         {route, state.options.unixSeconds(), batch.Dump()});
    state.database.Query(
        "DELETE FROM history WHERE id IN (SELECT id FROM (SELECT id, row_number() OVER newest AS place, "
        "sum(length(CAST(body AS BLOB))) OVER newest AS bytes FROM history WINDOW newest AS (ORDER BY id "
        "DESC)) "
        "WHERE place > ? OR bytes > ?)",
        {kMostBatches, kMostHistoryBytes});
    return Reply::OfJson(Json::Object{{"ok", true}});
}

}  // namespace

void AddEventRoutes(Router& router, ServiceState& state) {
    router.Post("/q.php", [&state](const Request& request) {
        // It is labelled a form, but the JSON is not escaped: "&", "+" and "%" mean themselves.
        constexpr std::string_view kField = "data=";
        const auto batch = request.body.starts_with(kField)
                               ? Json::TryParse(request.body.substr(kField.size()))
                               : std::nullopt;
        if (!batch || !(*batch)["log"].IsArray()) return Reply::Refusal(400, "malformed_batch");
        return Remember(state, request.path, *batch);
    });
    router.Post("/track", [&state](const Request& request) {
        const auto records = Json::TryParse(request.body);
        if (!records || !records->IsArray()) return Reply::Refusal(400, "malformed_batch");
        return Remember(state, request.path, *records);
    });
    router.Post("/auth/visitor",
                [](const Request&) { return Reply::OfJson(Json::Object{{"visitorId", NewUuid()}}); });
}

}  // namespace mibbo::backend
