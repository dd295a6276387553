/*
 * Reads the table of the default and usable languages, and gets and sets the content language
 * under the same stored key as LanguageManager. The table is loaded on first need and then kept.
 */
#include "framework/language/player_language_setting.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"

namespace mibbo::framework {
namespace {

RunState<Asset<PlayerLanguageSetting>> instance;

}  // namespace

void PlayerLanguageSetting::Describe(Fields<PlayerLanguageSetting>& fields) {
    fields("defaultLanguage", &PlayerLanguageSetting::defaultLanguage);
    fields("usableLanguages", &PlayerLanguageSetting::usableLanguages);
}
MIBBO_REGISTER(PlayerLanguageSetting);

// Rejects a table that doesn't agree with the terms, so a change to the required languages has to
// be made in both.
void PlayerLanguageSetting::Check() const {
    if (!Terms::AreRequired(usableLanguages, LanguageCode::GetCode))
        throw DataError("the usable languages must be the required languages of the terms, each once");
}

Asset<PlayerLanguageSetting> PlayerLanguageSetting::Instance() {
    // Only a successful load is kept, so while the table is missing each call tries again and logs
    // again.
    if (!*instance) *instance = Assets::Load<PlayerLanguageSetting>("PlayerLanguageSetting");
    if (!*instance) Log::Error("Resources 폴더에서 PlayerLanguageSetting 파일을 찾을 수 없습니다.");
    return *instance;
}

bool PlayerLanguageSetting::IsUsableLanguage(SystemLanguage language) {
    return std::ranges::count(Instance()->usableLanguages, language) > 0;
}

SystemLanguage PlayerLanguageSetting::ContentsLanguage() {
    // The device's language is just the fallback for this read and isn't stored, so until
    // something is stored the result follows the device.
    return static_cast<SystemLanguage>(
        StoredSettings::GetInt(kContentsLanguageKey, static_cast<int>(DeviceLanguage())));
}

void PlayerLanguageSetting::SetLanguage(SystemLanguage language) {
    StoredSettings::SetInt(kContentsLanguageKey, static_cast<int>(language));
}

}  // namespace mibbo::framework
