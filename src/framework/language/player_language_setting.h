#pragma once

#include <vector>

#include "engine/scene/table.h"
#include "framework/language/system_language.h"

namespace mibbo::framework {

/// The interactive package's view of the content language. It checks nothing, and reading stores nothing.
class PlayerLanguageSetting final : public Table {
public:
    static void Describe(Fields<PlayerLanguageSetting>& fields);
    /// The usable languages are the required ones of the app's terms, in the order in which they are offered.
    void Check() const override;

    /// Empty, with an error logged, when the table is missing.
    static Asset<PlayerLanguageSetting> Instance();
    static SystemLanguage DefaultLanguage() { return Instance()->defaultLanguage; }
    static std::vector<SystemLanguage> GetUsableLanuages() { return Instance()->usableLanguages; }
    static bool IsUsableLanguage(SystemLanguage language);

    /// The stored one, or else the device's.
    static SystemLanguage ContentsLanguage();
    static void SetLanguage(SystemLanguage language);

private:
    SystemLanguage defaultLanguage = SystemLanguage::English;
    std::vector<SystemLanguage> usableLanguages;
};

}  // namespace mibbo::framework
