#pragma once

// The content language: the one in which the app speaks to the child. Two services share its stored setting.
// They differ only in that OrvLanguageManager can also use Chinese.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "framework/language/system_language.h"

namespace mibbo::framework {

template <bool kWithChinese>
class LanguageManager {
public:
    static constexpr SystemLanguage defaltLanguage = SystemLanguage::English;

    static std::vector<SystemLanguage> UsableLanguages();
    static bool IsUsableLanguage(SystemLanguage language);

    /// The first read on a fresh install stores the device's language, or English if that is not usable.
    static SystemLanguage ContentsLanguage();
    /// A language that is not usable is logged and changes nothing.
    static void SetContentsLanguage(SystemLanguage language);

    /// Unknown stands for the device's language.
    static std::string GetLanguageCode(SystemLanguage language);
    /// The code of the content language.
    static std::string CurrentCode() { return GetLanguageCode(ContentsLanguage()); }

private:
    static RunState<std::optional<SystemLanguage>> contentslLanguage;
};

extern template class LanguageManager<false>;
extern template class LanguageManager<true>;

using VelmoraLanguageManager = LanguageManager<false>;
using OrvLanguageManager = LanguageManager<true>;

}  // namespace mibbo::framework
