#include "framework/language/language_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::framework {
namespace {

constexpr int kNotChosen = -999;

SystemLanguage Store(SystemLanguage language) {
    StoredSettings::SetInt(kContentsLanguageKey, static_cast<int>(language));
    StoredSettings::Save();
    return language;
}

}  // namespace

template <bool kWithChinese>
RunState<std::optional<SystemLanguage>> LanguageManager<kWithChinese>::contentslLanguage;

template <bool kWithChinese>
std::vector<SystemLanguage> LanguageManager<kWithChinese>::UsableLanguages() {
    using enum SystemLanguage;
    if (kWithChinese) return {Korean, English, Spanish, Portuguese, Chinese, Japanese};
    return {Korean, English, Spanish, Portuguese, Japanese};
}

template <bool kWithChinese>
bool LanguageManager<kWithChinese>::IsUsableLanguage(SystemLanguage language) {
    return std::ranges::count(UsableLanguages(), language) > 0;
}

template <bool kWithChinese>
SystemLanguage LanguageManager<kWithChinese>::ContentsLanguage() {
    if (*contentslLanguage) return **contentslLanguage;
    const int stored = StoredSettings::GetInt(kContentsLanguageKey, kNotChosen);
    if (stored != kNotChosen) return static_cast<SystemLanguage>(stored);
    return Store(IsUsableLanguage(DeviceLanguage()) ? DeviceLanguage() : defaltLanguage);
}

template <bool kWithChinese>
void LanguageManager<kWithChinese>::SetContentsLanguage(SystemLanguage language) {
    if (!IsUsableLanguage(language)) {
        Log::Error("'{}'은 설정할 수 있는 언어가 아닙니다.", EnumName(language));
        return;
    }
    *contentslLanguage = Store(language);
}

template <bool kWithChinese>
std::string LanguageManager<kWithChinese>::GetLanguageCode(SystemLanguage language) {
    return std::string(
        LanguageCode::GetCode(language == SystemLanguage::Unknown ? DeviceLanguage() : language));
}

template class LanguageManager<false>;
template class LanguageManager<true>;

}  // namespace mibbo::framework
