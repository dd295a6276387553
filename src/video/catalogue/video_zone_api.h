#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "video/catalogue/catalogue_languages.h"

namespace mibbo::video {

/// The code itself if it has a catalogue, or else "en".
std::string SupportedOrEnglish(std::string_view languageCode);

namespace VideoZoneAPIUrl {

std::string GetBaseUrl();
std::string VideoZone();
std::string ObjectLinked();

}  // namespace VideoZoneAPIUrl

/// With a token, the request carries it as its bearer.
HttpCall RequestCatalogue(std::string_view languageCode, std::string_view token = {});
HttpCall RequestObjectLinkedContent();

}  // namespace mibbo::video
