/*
 * Checks how the language for contents is chosen, stored and turned into a code. Both language
 * managers work on the one stored number, "contentsLanguage", so what one stores the other reads.
 */
#include "engine/storage/stored_settings.h"
#include "framework/language/language_manager.h"
#include "platform/device/locale.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

using LanguageTest = AppTest;

TEST_F(LanguageTest, TheFirstReadStoresTheDevicesLanguageIfItIsUsable) {
    struct Case {
        const char* locale;
        SystemLanguage (*read)();
        int stored;
    };
    for (const auto& [locale, read, stored] : {Case{"ko_KR", VelmoraLanguageManager::ContentsLanguage, 23},
                                               Case{"de_DE", VelmoraLanguageManager::ContentsLanguage, 10},
                                               Case{"zh_CN", VelmoraLanguageManager::ContentsLanguage, 10},
                                               Case{"zh_TW", OrvLanguageManager::ContentsLanguage, 6}}) {
        // Without this the number stored by the case before would be read, and the locale would
        // not be asked.
        StoredSettings::DeleteAll();
        platform::Locale::Set(locale);
        EXPECT_EQ(static_cast<int>(read()), stored) << locale;
        EXPECT_EQ(StoredSettings::GetInt("contentsLanguage"), stored) << locale;
    }
}

TEST_F(LanguageTest, OnlyAUsableChoiceIsKeptAndAnyStoredNumberHasACode) {
    VelmoraLanguageManager::SetContentsLanguage(SystemLanguage::Spanish);
    VelmoraLanguageManager::SetContentsLanguage(SystemLanguage::Chinese);
    Launch();
    EXPECT_EQ(OrvLanguageManager::CurrentCode(), "es");
    // The second choice above was refused and left Spanish in place. These numbers are written
    // past that check, and reading them must still give a code, "en".
    for (const int stored : {44, -3, 31}) {
        StoredSettings::SetInt("contentsLanguage", stored);
        EXPECT_EQ(VelmoraLanguageManager::CurrentCode(), "en");
    }
}

}  // namespace
}  // namespace mibbo::framework
