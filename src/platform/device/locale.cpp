/*
 * Splits a locale name into a language and a country, kept here for the getters. Set falls back to
 * American English for a name whose language part is not two or three characters long, and
 * shutdown restores that same default.
 */
#include "platform/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/frame.h"
#include "engine/text/terms.h"

namespace mibbo::platform::Locale {
namespace {

std::string language = "en";
std::string country = "US";

std::string_view NameInEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

std::string Mapped(std::string_view text, int (*change)(int)) {
    std::string result;
    // The characters go in as unsigned, since tolower and toupper are undefined for negative
    // values.
    for (const unsigned char c : text) result += static_cast<char>(change(c));
    return result;
}

const FrameHook kShutdown{Phase::Shutdown, [] { Set("en_US"); }};

}  // namespace

void Set(std::string_view name) {
    if (name.empty()) name = NameInEnvironment();
    // Cuts the encoding and the modifier: es_MX.UTF-8 becomes es_MX, and C.UTF-8 becomes C, which
    // is too short and takes the default.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t languageLength = std::min(name.find_first_of("_-"), name.size());
    // This calls itself only once, as the language part of en_US has two letters.
    if (languageLength < 2 || languageLength > 3) return Set("en_US");
    language = Mapped(name.substr(0, languageLength), std::tolower);
    // The last separator counts, so zh_Hant_TW gives TW.
    country =
        languageLength == name.size() ? "" : Mapped(name.substr(name.find_last_of("_-") + 1), std::toupper);
}

const std::string& Language() {
    return language;
}

const std::string& Country() {
    return country;
}

std::string_view LanguageName() {
    const auto found = std::ranges::find(Terms::kLanguages, language, &Terms::LanguageInfo::code);
    return found != Terms::kLanguages.end() ? found->name : "Unknown";
}

}  // namespace mibbo::platform::Locale
