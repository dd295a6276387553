/*
 * Decides which language the content uses and keeps that choice in the stored settings. A read
 * prefers the language set during this run, then the stored one, and only then the device's, which
 * it stores for the next time. Both variants of the template run the same code on the same
 * setting, and differ in their list of usable languages.
 */
#include "framework/language/language_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"

namespace mibbo::framework {
namespace {

// Marks a setting that has no value yet, so it must never equal the number of a language.
constexpr int kNotChosen = -999;

using enum SystemLanguage;
// In the order in which a list of them shows them.
constexpr std::array kUsable{Korean, English, Spanish, Portuguese, Japanese};
constexpr std::array kUsableWithChinese{Korean, English, Spanish, Portuguese, Chinese, Japanese};
// Fails the build when a language is added to or removed from the list without the same change to
// the terms.
static_assert(Terms::AreRequired(kUsable, LanguageCode::GetCode),
              "the content languages are the required languages of Terms::kLanguages");
static_assert(Terms::AreAll(kUsableWithChinese, LanguageCode::GetCode),
              "with Chinese, the content languages are all the languages of Terms::kLanguages");

// Saves at once and hands the language back, so callers can store and use it in one expression.
SystemLanguage Store(SystemLanguage language) {
    StoredSettings::SetInt(kContentsLanguageKey, static_cast<int>(language));
    StoredSettings::Save();
    return language;
}

}  // namespace

// Empty until SetContentsLanguage succeeds, as reading doesn't fill it.
template <bool kWithChinese>
RunState<std::optional<SystemLanguage>> LanguageManager<kWithChinese>::contentslLanguage;

template <bool kWithChinese>
std::vector<SystemLanguage> LanguageManager<kWithChinese>::UsableLanguages() {
    if (kWithChinese) return {kUsableWithChinese.begin(), kUsableWithChinese.end()};
    return {kUsable.begin(), kUsable.end()};
}

template <bool kWithChinese>
bool LanguageManager<kWithChinese>::IsUsableLanguage(SystemLanguage language) {
    return std::ranges::count(UsableLanguages(), language) > 0;
}

template <bool kWithChinese>
SystemLanguage LanguageManager<kWithChinese>::ContentsLanguage() {
    if (*contentslLanguage) return **contentslLanguage;
    const int stored = StoredSettings::GetInt(kContentsLanguageKey, kNotChosen);
    // Returned without checking it against the usable languages, so a caller that looks it up in
    // that list must allow for no match.
    if (stored != kNotChosen) return static_cast<SystemLanguage>(stored);
    // On a device set to French, which isn't in either list, this stores and returns English.
    // Later reads then find that stored number, even if the device's language changes.
    return Store(IsUsableLanguage(DeviceLanguage()) ? DeviceLanguage() : defaltLanguage);
}

template <bool kWithChinese>
void LanguageManager<kWithChinese>::SetContentsLanguage(SystemLanguage language) {
    // Checked before anything is written, so a refused language leaves both the setting and the
    // current value alone.
    if (!IsUsableLanguage(language)) {
        Log::Error("'{}'은 설정할 수 있는 언어가 아닙니다.", EnumName(language));
        return;
    }
    *contentslLanguage = Store(language);
}

template <bool kWithChinese>
std::string LanguageManager<kWithChinese>::GetLanguageCode(SystemLanguage language) {
    // Only Unknown is replaced. Any other language gives its own code, whether or not it is
    // usable.
    return std::string(
        LanguageCode::GetCode(language == SystemLanguage::Unknown ? DeviceLanguage() : language));
}

// The header declares both variants extern, so they are instantiated here alone, and other sources
// fail to link without these lines.
template class LanguageManager<false>;
template class LanguageManager<true>;

}  // namespace mibbo::framework
