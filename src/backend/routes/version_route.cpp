/*
 * Answers GET under /app/version/ with JSON text read from disk on each request, its {origin}
 * marks replaced by the address that the client used, or with a fixed document whose event list is
 * empty when the read yields no text.
 */
#include "backend/routes/routes.h"
#include "engine/core/replace_all.h"
#include "engine/storage/files.h"

namespace mibbo::backend {
namespace {

constexpr std::string_view kWithoutEvents =
    R"({"app_info":{},"listdata":{},"event":[],"notice":"","version":1})";

}  // namespace

void AddVersionRoute(Router& router, ServiceState& state) {
    router.Get("/app/version/", [&options = state.options](const Request& request) {
        // The route takes everything under its folder, so the ending decides: /app/version/1_phone
        // passes, /app/version/1 gets 404.
        if (!request.path.ends_with("_phone") && !request.path.ends_with("_tablet"))
            return Reply::Refusal(404, "not_found");
        const auto text = ReadWholeFile(options.versionFile.empty() ? options.dataFolder / "version.json"
                                                                    : options.versionFile);
        return Reply{
            .contentType = "application/json; charset=utf-8",
            .body = text ? ReplaceAll(*text, "{origin}", request.origin) : std::string(kWithoutEvents)};
    });
}

}  // namespace mibbo::backend
