#pragma once

// The app's words in each language, by term. They are all in one small asset, read when first asked for.
//
// A language is given by code ("ko") or by its English name ("Korean"); a region ("pt_BR") is ignored. The
// current one is the one last set, in this run or an earlier one; else the device's; else English.
// Main thread only.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace mibbo::Terms {

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
    /// Whether every term, spoken line and film must have it; only these are offered as content languages,
    /// and the video zone has a catalogue in each. Where another is missing, English stands in.
    bool required;
};

/// The app's languages, the one list of them. The lists that keep an order or a choice of their own (the
/// video zone's, the title's voices, the usable content languages...) check themselves against it when they
/// are compiled, so that a language added here is either taken up everywhere or named by the compiler.
inline constexpr std::array<LanguageInfo, 6> kLanguages{{
    {"en", "English", true},
    {"ko", "Korean", true},
    {"ja", "Japanese", true},
    {"es", "Spanish", true},
    {"pt", "Portuguese", true},
    {"zh", "Chinese", false},
}};

inline constexpr const LanguageInfo& kEnglish = kLanguages[0];
static_assert(kEnglish.code == "en" && kEnglish.required,
              "English stands in for the others, so it comes first");

constexpr bool IsLanguageCode(std::string_view code) {
    return std::ranges::any_of(kLanguages, [code](const LanguageInfo& info) { return info.code == code; });
}

/// Whether every code of `codes` is one of the app's languages, and none is there twice.
template <std::ranges::forward_range Codes, class Projection = std::identity>
constexpr bool AreLanguages(const Codes& codes, Projection code = {}) {
    for (auto at = std::ranges::begin(codes); at != std::ranges::end(codes); ++at) {
        const std::string_view mine = std::invoke(code, *at);
        if (!IsLanguageCode(mine)) return false;
        for (auto later = std::ranges::next(at); later != std::ranges::end(codes); ++later) {
            if (std::string_view(std::invoke(code, *later)) == mine) return false;
        }
    }
    return true;
}

/// The same, and they are the required languages, in any order.
template <std::ranges::forward_range Codes, class Projection = std::identity>
constexpr bool AreRequired(const Codes& codes, Projection code = {}) {
    const auto isRequired = [&](const auto& item) {
        return std::ranges::any_of(kLanguages, [&](const LanguageInfo& info) {
            return info.required && info.code == std::string_view(std::invoke(code, item));
        });
    };
    return AreLanguages(codes, code) && std::ranges::all_of(codes, isRequired) &&
           std::ranges::distance(codes) == std::ranges::count(kLanguages, true, &LanguageInfo::required);
}

/// The same, and every language is among them.
template <std::ranges::forward_range Codes, class Projection = std::identity>
constexpr bool AreAll(const Codes& codes, Projection code = {}) {
    return AreLanguages(codes, code) && std::ranges::distance(codes) == std::ssize(kLanguages);
}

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
