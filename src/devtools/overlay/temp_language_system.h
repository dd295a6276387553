#pragma once

// A language chosen by index for trying screens in other languages, kept in a stored setting. It is not the
// content language, and nothing else reads it.

#include <string>

#include "engine/scene/component.h"

namespace mibbo {
class Dropdown;
}

namespace mibbo::devtools {

class TempLanguageSystem final : public Component {
public:
    static constexpr char LANGUAGE_KEY[] = "AppLanguage";

    static void Describe(Fields<TempLanguageSystem>& fields);
    static Ref<TempLanguageSystem> Instance();

    int CurrentLanguage() const { return currentLanguage; }
    void OnLanguageChanged(int index);
    void SetLanguage(int index);
    /// "ko", "en", "ja", "pt" or "es" by index; "en" for any other.
    std::string GetLanguageCode() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Store(int index);
    void Attach(Ref<Dropdown> dropdown);

    Ref<Dropdown> languageDropdown;
    int currentLanguage = 0;
};

}  // namespace mibbo::devtools
