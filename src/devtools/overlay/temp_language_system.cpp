/*
 * Keeps one language index for the run, loaded from a stored setting and shown on a dropdown. The
 * first component created becomes the lasting instance; a later one only passes on its dropdown
 * and destroys its object. Changes from the dropdown or from code both go through Store, which
 * saves them at once.
 */
#include "devtools/overlay/temp_language_system.h"

#include <array>

#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/dropdown.h"

namespace mibbo::devtools {
namespace {

constexpr std::array<const char*, 5> kLanguageCodes{"ko", "en", "ja", "pt", "es"};

RunState<Ref<TempLanguageSystem>> instance;

}  // namespace

void TempLanguageSystem::Describe(Fields<TempLanguageSystem>& fields) {
    fields("languageDropdown", &TempLanguageSystem::languageDropdown);
}

MIBBO_REGISTER(TempLanguageSystem);

Ref<TempLanguageSystem> TempLanguageSystem::Instance() {
    return *instance;
}

void TempLanguageSystem::OnCreate() {
    if (*instance) {
        // The one that lasts outlives the scene that its dropdown was in, so a scene opened again hands it
        // the new dropdown, once that scene has been built.
        if (languageDropdown) {
            (*instance)->StartAfter(0, [lasting = *instance, dropdown = languageDropdown] {
                if (dropdown) lasting->Attach(dropdown);
            });
        }
        Object().Destroy();
        return;
    }
    *instance = this;
    Object().KeepAcrossScenes();
    // Read before OnStart, where Attach shows this index on the dropdown.
    currentLanguage = StoredSettings::GetInt(LANGUAGE_KEY);
}

void TempLanguageSystem::OnStart() {
    if (languageDropdown) Attach(languageDropdown);
}

// Also called for each later scene's dropdown, which takes over the field. The current index is
// put on it before the handler is connected, so attaching does not count as a choice by the user.
void TempLanguageSystem::Attach(Ref<Dropdown> dropdown) {
    languageDropdown = std::move(dropdown);
    languageDropdown->SetValueQuietly(currentLanguage);
    languageDropdown->onValueChanged.Connect(this, &TempLanguageSystem::OnLanguageChanged);
}

void TempLanguageSystem::OnLanguageChanged(int index) {
    Store(index);
    Log::Info("Language changed to index: {}", index);
}

void TempLanguageSystem::SetLanguage(int index) {
    Store(index);
    Log::Info("Language manually set to index: {}", index);
}

void TempLanguageSystem::Store(int index) {
    currentLanguage = index;
    StoredSettings::SetInt(LANGUAGE_KEY, index);
    StoredSettings::Save();
}

std::string TempLanguageSystem::GetLanguageCode() const {
    // Any integer can be stored, so the range is checked here: 3 gives "pt", while 5 or -1 falls
    // back to "en".
    const bool known = currentLanguage >= 0 && currentLanguage < static_cast<int>(kLanguageCodes.size());
    return known ? kLanguageCodes[currentLanguage] : "en";
}

}  // namespace mibbo::devtools
