/*
 * Numbers the languages and maps those numbers to two-letter codes and back. GetCode reads kCodes
 * by the enumeration's value, and DeviceLanguage searches the same table for the way back, so the
 * table and the enumeration must keep the same order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/enum_names.h"

namespace mibbo::framework {

/// The numbers are stored, so the order is fixed.
enum class SystemLanguage : int {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};
// Lists the names a second time, so a new language belongs here as well as in the enumeration and
// in kCodes.
MIBBO_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
           Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
           Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
           Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
           Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown);

/// The stored setting that holds the content language's number.
inline constexpr std::string_view kContentsLanguageKey = "contentsLanguage";

SystemLanguage DeviceLanguage();

namespace LanguageCode {

// Position is the link: German is 15, and kCodes[15] is "de". The size comes from Unknown, so a
// surplus code fails to compile, but a forgotten one leaves an empty string at the end. Codes
// repeat, so a search for "zh" stops at 6 and never reaches 40 or 41.
inline constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown) + 1> kCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "en", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "en", "en"};

/// Two letters; "en" for Unknown and for a number that names no language.
constexpr std::string_view GetCode(SystemLanguage language) {
    // A negative number becomes a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kCodes.size() ? kCodes[index] : "en";
}

}  // namespace LanguageCode

}  // namespace mibbo::framework
