/*
 * Fills a dropdown with the usable content languages and applies the one chosen. OnStart builds
 * the options in the order of the language list, so an option's index is also its index in that
 * list. A choice is stored first and then announced to the components that want to refresh. Apart
 * from that, a click swaps the button's picture and highlights the current language in the open
 * list, and OnUpdate swaps the picture back once the list is closed.
 */
#include "framework/language/dropdown_contents_language.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "framework/language/language_manager.h"

namespace mibbo::framework {

MIBBO_REGISTER(DropdownContentsLanguage);

void DropdownContentsLanguage::Describe(Fields<DropdownContentsLanguage>& fields) {
    fields("onImage", &DropdownContentsLanguage::onImage).Required();
    fields("offImage", &DropdownContentsLanguage::offImage).Required();
    fields("image", &DropdownContentsLanguage::image);
    fields.Call("SendMessageChangeValue", &DropdownContentsLanguage::SendMessageChangeValue);
}

// The Chinese variants share one name, and a language without a case here is shown as English.
std::string DropdownContentsLanguage::GetLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return "한국어";
        case SystemLanguage::Japanese: return "日本語";
        case SystemLanguage::Portuguese: return "Português";
        case SystemLanguage::Indonesian: return "Bahasa Indonesia";
        case SystemLanguage::Spanish: return "Español";
        case SystemLanguage::Russian: return "Русский";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return "中文";
        default: return "English";
    }
}

void DropdownContentsLanguage::OnEnable() {
    // A picture target set in the content wins over the object's own image.
    if (!image) image = Object().Get<Image>();
    image->picture = offImage;
}

void DropdownContentsLanguage::OnStart() {
    languageDropDown = Object().Get<Dropdown>();
    dicLanguageInfo = VelmoraLanguageManager::UsableLanguages();
    const SystemLanguage current = VelmoraLanguageManager::ContentsLanguage();
    Log::Info("langCode{}", EnumName(current));

    std::vector<std::string> options;
    for (const SystemLanguage language : dicLanguageInfo) {
        // If the current language isn't in the list, no option matches and the value stays -1.
        if (language == current) nSelectValue = static_cast<int>(options.size());
        options.push_back(GetLanguageName(language));
    }
    // The blank option at the end has no entry in dicLanguageInfo, so its index equals that list's
    // size.
    options.emplace_back();
    Log::Info("nSelectValue : {}", nSelectValue);

    languageDropDown->SetOptions(std::move(options));
    // Set before the handler is connected, so showing the current language doesn't count as
    // choosing it.
    languageDropDown->SetValueQuietly(nSelectValue);
    languageDropDown->onValueChanged.Connect(this, &DropdownContentsLanguage::OnChangeValue);
}

void DropdownContentsLanguage::OnUpdate() {
    // The list can also close without a change.
    if (!languageDropDown->IsOpen()) image->picture = offImage;
}

void DropdownContentsLanguage::OnChangeValue(int index) {
    image->picture = offImage;
    // With five languages the valid indexes are 0 to 4. The blank option is 5, so choosing it puts
    // the former selection back.
    if (index < 0 || index >= std::ssize(dicLanguageInfo))
        return languageDropDown->SetValueQuietly(nSelectValue);

    nSelectValue = index;
    VelmoraLanguageManager::SetContentsLanguage(dicLanguageInfo[index]);
    // Runs after the new language is set, so listeners that ask for it get the new one. A listener
    // may be destroyed by one before it, hence the test.
    for (const Ref<ILangugaeChangeable>& listener : Scenes::FindAll<ILangugaeChangeable>()) {
        if (listener) Faults::Guard("a change of language", [&] { listener->LangugaeChange(); });
    }
}

// Relies on the dropdown having handled the same click already. If there is no list to be found,
// only the picture changes.
void DropdownContentsLanguage::OnPointerClick(const PointerEvent&) {
    image->picture = onImage;
    const Ref<SceneObject> content = Object().FindChild("Dropdown List/Viewport/Content");
    if (!content) return;
    // The first child is the model of an item, and the last the blank option.
    lstItem.assign(content->Children().begin() + 1, content->Children().end() - 1);
    // The model is already left out, so language index 2 is the content's fourth child. At -1
    // nothing is highlighted.
    if (nSelectValue >= 0) lstItem.at(nSelectValue)->Get<Animator>()->Play("Highlighted");
}

void DropdownContentsLanguage::SendMessageChangeValue(const std::string& animationName) {
    for (const Ref<SceneObject>& item : lstItem) {
        // Items kept from the last click may be gone since the list closed.
        if (item) item->Get<Animator>()->Play(animationName);
    }
}

}  // namespace mibbo::framework
