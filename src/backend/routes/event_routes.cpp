#include "backend/routes/routes.h"
#include "engine/core/json.h"
#include "engine/crypto/secure_random.h"

namespace mibbo::backend {
namespace {

constexpr int64_t kMostBatchesOfADevice = 1000;
/// The newest batch of a device is kept whatever its size.
constexpr int64_t kMostHistoryBytesOfADevice = 4 << 20;
constexpr int64_t kMostDevices = 16;
/// After which a device gives up its place to a new one.
constexpr int64_t kSilentDeviceSeconds = 30 * 24 * 60 * 60;

/// Whether a batch from this device may be kept: it is known, or there is room for one more.
bool HasPlaceFor(ServiceState& state, std::string_view device) {
    Database& database = state.database;
    if (!database.Query("SELECT 1 FROM history WHERE device = ? LIMIT 1", {device}).empty()) return true;
    database.Query(
        "DELETE FROM history WHERE device IN (SELECT device FROM history GROUP BY device HAVING "
        "max(received) < ?)",
        {state.options.unixSeconds() - kSilentDeviceSeconds});
    return std::stoll(database.Query("SELECT count(DISTINCT device) FROM history").at(0).at(0)) <
           kMostDevices;
}

/// Each device has its own bounds, so that one caller's batches cannot push out another's; a device that
/// is not known waits for a place rather than take another's.
Reply Remember(ServiceState& state, std::string_view route, std::string_view device, const Json& batch) {
    if (!HasPlaceFor(state, device)) return Reply::Refusal(503, "too_many_devices");
    state.database.Query("INSERT INTO history (route, received, body, device) VALUES (?, ?, ?, ?)",
                         {route, state.options.unixSeconds(), batch.Dump(), device});
    state.database.Query(
        "DELETE FROM history WHERE id IN (SELECT id FROM (SELECT id, row_number() OVER newest AS place, "
        "sum(length(CAST(body AS BLOB))) OVER newest AS bytes FROM history WHERE device = ?1 "
        "WINDOW newest AS (ORDER BY id DESC)) WHERE place > ?2 OR (place > 1 AND bytes > ?3))",
        {device, kMostBatchesOfADevice, kMostHistoryBytesOfADevice});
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
        return Remember(state, request.path, (*batch)["id"].StringOr(), *batch);
    });
    router.Post("/track", [&state](const Request& request) {
        const auto records = Json::TryParse(request.body);
        if (!records || !records->IsArray()) return Reply::Refusal(400, "malformed_batch");
        // These records name no device: they share one place.
        return Remember(state, request.path, {}, *records);
    });
    router.Post("/auth/visitor",
                [](const Request&) { return Reply::OfJson(Json::Object{{"visitorId", NewUuid()}}); });
}

}  // namespace mibbo::backend
