#include <algorithm>

#include "backend/routes/routes.h"

namespace mibbo::backend {
namespace {

namespace fs = std::filesystem;

std::string ContentTypeOf(const fs::path& file) {
    static const NamedValues kTypes = {
        {".html", "text/html; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".m3u8", "application/vnd.apple.mpegurl"},
        {".ts", "video/mp2t"},
        {".mp4", "video/mp4"},
        {".zip", "application/zip"},
    };
    const std::string type = ValueOf(kTypes, file.extension().string());
    return type.empty() ? "application/octet-stream" : type;
}

/// One spelling for each file, so that a check on the path is a check on the file.
bool IsPlainPath(std::string_view path) {
    return path.find("//") == std::string_view::npos && path.find("/.") == std::string_view::npos &&
           std::ranges::none_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; });
}

Reply SiteFile(const fs::path& siteFolder, const std::string& path) {
    if (!IsPlainPath(path)) return Reply::Refusal(404, "not_found");
    std::error_code error;
    const fs::path root = fs::canonical(siteFolder, error);
    if (error) return Reply::Refusal(404, "not_found");
    // Links are resolved first: one that leads out of the site is not followed.
    const fs::path file = fs::canonical(root / path.substr(1), error);
    if (!file.native().starts_with((root / "").native()) || !fs::is_regular_file(file, error)) {
        return Reply::Refusal(404, "not_found");
    }
    return {.contentType = ContentTypeOf(file), .file = file};
}

StreamGrant GrantInCookie(std::string cookie) {
    std::erase(cookie, ' ');
    std::ranges::replace(cookie, ';', '&');
    const NamedValues values = Url::DecodeForm(cookie);
    return {ValueOf(values, "CloudFront-Policy"), ValueOf(values, "CloudFront-Key-Pair-Id"),
            ValueOf(values, "CloudFront-Signature")};
}

}  // namespace

void AddSiteRoutes(Router& router, ServiceState& state) {
    router.Get(std::string(kStreamsPath), [&state](const Request& request) {
        // The baker puts a film's picture beside its stream, and the lists fetch it without a cookie.
        const bool isThumbnail = request.path.ends_with("/thumbnail.jpg");
        if (!isThumbnail &&
            !state.signer.Allows(GrantInCookie(request.cookie), request.path, state.options.unixSeconds())) {
            return Reply::Refusal(403, "not_signed");
        }
        return SiteFile(state.options.siteFolder, request.path);
    });
    router.Get("/",
               [&state](const Request& request) { return SiteFile(state.options.siteFolder, request.path); });
}

}  // namespace mibbo::backend
