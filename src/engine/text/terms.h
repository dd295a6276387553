#pragma once

// The app's words in each language, by term. They are all in one small asset, read when first asked for.
//
// A language is given by code ("ko") or by its English name ("Korean"); a region ("pt_BR") is ignored. The
// current one is the one last set, in this run or an earlier one; else the device's; else English.
// Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace mibbo::Terms {

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
    bool required;  ///< Whether every term must have it. Where another is missing, English stands in.
};

inline constexpr std::array<LanguageInfo, 6> kLanguages{{
    {"en", "English", true},
    {"ko", "Korean", true},
    {"ja", "Japanese", true},
    {"es", "Spanish", true},
    {"pt", "Portuguese", true},
    {"zh", "Chinese", false},
}};

/// The kind and the key of the asset: JSON, {TERM: {CODE: TEXT}}.
inline constexpr std::string_view kAssetName = "terms";

/// Null for a language that the app has no words in.
const LanguageInfo* FindLanguage(std::string_view language);

/// The current language's code and English name.
std::string_view Language();
std::string_view LanguageName();
/// Also stores the choice. False, and no change, for a language that the app has no words in.
bool SetLanguage(std::string_view language);
/// The English name of the stored choice; empty when there is none.
std::string StoredLanguageName();
Signal<>& LanguageChanged();
/// For the host.
void SetDeviceLanguage(std::string_view language);

bool Has(std::string_view term);
/// The same for the baker: it asks for the asset afresh, so that the question is tracked.
bool IsBaked(std::string_view term);
/// An unknown term is a fault, and gives itself. An unknown language gives English.
std::string Translate(std::string_view term);
std::string Translate(std::string_view term, std::string_view language);

}  // namespace mibbo::Terms
