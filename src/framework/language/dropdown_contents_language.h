#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "framework/language/system_language.h"

namespace mibbo::framework {

/// For a component that refreshes itself when another content language is chosen.
class ILangugaeChangeable {
public:
    virtual ~ILangugaeChangeable() = default;
    virtual void LangugaeChange() = 0;
};

/// Makes the `Dropdown` before it on its object choose the content language. The list ends in a blank option,
/// as padding; choosing that one changes nothing.
class DropdownContentsLanguage final : public Component, public IPointerClick {
public:
    static void Describe(Fields<DropdownContentsLanguage>& fields);
    /// In that language itself.
    static std::string GetLanguageName(SystemLanguage language);

    void OnChangeValue(int index);
    void OnPointerClick(const PointerEvent& event) override;
    /// Plays that state on every language of the open list.
    void SendMessageChangeValue(const std::string& animationName);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Asset<Picture> onImage;
    Asset<Picture> offImage;
    Ref<Image> image;

    Ref<Dropdown> languageDropDown;
    /// By option.
    std::vector<SystemLanguage> dicLanguageInfo;
    int nSelectValue = -1;
    std::vector<Ref<SceneObject>> lstItem;
};

}  // namespace mibbo::framework
