#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace mibbo::services {

/// How the version file and the history write a local time.
inline constexpr std::string_view kEventTimePattern = "yyyyMMddHHmmss";

/// A string as it is, and any other value as its JSON text.
inline std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

/// One event of the version file. Absent parts are null.
struct EventPopupInfo final {
    const Json& GetToken(std::string_view key) const { return joEventPopupOrigin[key]; }
    const Json& Condition() const { return GetToken("condition"); }
    const Json& Dialog() const { return GetToken("dialog"); }
    const Json& Language() const { return GetToken("language"); }
    const Json& Expose() const { return GetToken("expose"); }

    // No event may lack these: they throw DataError.
    std::string Id() const { return TextOf(joEventPopupOrigin.At("event_id")); }
    std::string Url() const { return joEventPopupOrigin.At("url").StringOr(); }

    Json joEventPopupOrigin;
    /// Whether the app that its "check_scheme" names was found.
    bool isDetectAppInstalled = false;
};

/// Whom the events are judged for.
struct EventPopupUserData final {
    bool IsOwnLink(const std::string& url) const { return url.find(selfURLScheme) != std::string::npos; }

    std::string selfURLScheme;
    bool isAuthorized = false;
    std::string countryCode;
    std::string languageCode = {};
    DateTime presentDateTime = {};
};

}  // namespace mibbo::services
