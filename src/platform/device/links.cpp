/*
 * Checks a link's form and scheme before the desktop sees it. Both ways of opening go through
 * OpenAndConfirm, which lets only web schemes pass, while CanOpen asks about any scheme that
 * SafeSchemeOf accepts. With no desktop connected, the answers are settled here at once.
 */
#include "platform/device/links.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "platform/desktop/desktop.h"

namespace mibbo::platform::Links {
namespace {

/// The scheme in lower case, or nothing for a link to refuse.
std::optional<std::string> SafeSchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    // An empty link has no colon, so it is refused before front() is reached.
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url.front())))
        return std::nullopt;
    // This covers the whole link, not just its scheme. Bytes above 0x7f pass.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;

    std::string scheme;
    for (const unsigned char c : url.substr(0, colon)) {
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme += static_cast<char>(std::tolower(c));
    }
    // Compared after lowering the case, so FILE: is refused as well.
    if (scheme == "file") return std::nullopt;
    return scheme;
}

bool IsWebScheme(const std::optional<std::string>& scheme) {
    return scheme == "http" || scheme == "https";
}

}  // namespace

bool Open(std::string_view url) {
    const Future<bool> taken = OpenAndConfirm(url);
    // An answer still pending counts as opened, because the opener has started. Only one that is
    // already false or failed gives false.
    return !taken.IsDone() || (taken.Succeeded() && taken.Value());
}

Future<bool> OpenAndConfirm(std::string_view url) {
    const Promise<bool> answer;
    if (!IsWebScheme(SafeSchemeOf(url))) {
        Log::Warning("[Links] Refused to open {}", Json(url).Dump());
        answer.Fail("refused");
        return answer.GetFuture();
    }
    Trace::Record("open", url);
    if (Desktop* desktop = Desktop::Connected()) return desktop->Open(std::string(url));
    answer.Succeed(true);
    return answer.GetFuture();
}

Future<bool> CanOpen(std::string_view url) {
    const std::optional<std::string> scheme = SafeSchemeOf(url);
    // A refused link has no scheme, so it skips the desktop and gets false below, as an empty
    // optional equals neither web scheme.
    if (Desktop* desktop = Desktop::Connected(); desktop && scheme) return desktop->HasHandlerFor(*scheme);
    const Promise<bool> isWebLink;
    isWebLink.Succeed(IsWebScheme(scheme));
    return isWebLink.GetFuture();
}

}  // namespace mibbo::platform::Links
