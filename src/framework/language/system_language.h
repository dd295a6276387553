#pragma once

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
MIBBO_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
           Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
           Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
           Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
           Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown);

/// The stored setting that holds the content language's number.
inline constexpr std::string_view kContentsLanguageKey = "contentsLanguage";

SystemLanguage DeviceLanguage();

namespace LanguageCode {

/// Two letters; "en" for Unknown and for a number that names no language.
std::string_view GetCode(SystemLanguage language);

}  // namespace LanguageCode

}  // namespace mibbo::framework
