/*
 * Builds the addresses of the content API and starts the requests for its two lists. Each address
 * grows from GetBaseUrl, which looks at the test switch on every call, so a change of it takes
 * effect with the next request. Parsing the reply is left to the caller.
 */
#include "video/catalogue/video_zone_api.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/configuration.h"
#include "services/account/velmora_test_helper.h"

namespace mibbo::video {
namespace {

// 4 << 20 is 4,194,304 bytes, the cap given to both requests.
constexpr std::uint64_t kMostReplyBytes = 4 << 20;

}  // namespace

std::string SupportedOrEnglish(std::string_view languageCode) {
    // The code is compared whole, so a longer form such as "fr-CA" counts only if it is itself in
    // the list.
    return std::string(std::ranges::count(SUPPORTED_LANGUAGES, languageCode) > 0 ? languageCode
                                                                                 : Terms::kEnglish.code);
}

std::string VideoZoneAPIUrl::GetBaseUrl() {
    const auto& hosts = platform::Configuration::Current();
    return (services::VelmoraTestHelper::GetIsTestMode() ? hosts.contentApiTest : hosts.contentApi) +
           "/api/content/v1";
}

std::string VideoZoneAPIUrl::VideoZone() {
    return GetBaseUrl() + "/videozone";
}

std::string VideoZoneAPIUrl::ObjectLinked() {
    return GetBaseUrl() + "/object-linked-content";
}

HttpCall RequestCatalogue(std::string_view languageCode, std::string_view token) {
    HttpRequest request{.url = fmt::format("{}?language={}", VideoZoneAPIUrl::VideoZone(), languageCode),
                        .maxBytes = kMostReplyBytes};
    if (!token.empty()) request.headers.emplace_back("Authorization", fmt::format("Bearer {}", token));
    return Http::Send(std::move(request));
}

HttpCall RequestObjectLinkedContent() {
    return Http::Send({.url = VideoZoneAPIUrl::ObjectLinked(), .maxBytes = kMostReplyBytes});
}

}  // namespace mibbo::video
