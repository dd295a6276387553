#pragma once

#include "engine/scene/component.h"

namespace mibbo::services {

/// The settings pop-up: the parent's account, the content language and the documents. It speaks the device's
/// language, whatever the child's content language is, and finds its parts by name.
class VelmoraVIDInfoPopup final : public Component {
public:
    static void Describe(Fields<VelmoraVIDInfoPopup>& fields);

    void SettingPopupInfo();
    void SettingGroup();
    void SettingLabelText();
    void SettingGroupLogin();
    void SettingGroupLogout();
    void SettingGroupWeblink();

    /// Shows the buttons that fit whether a parent is signed in.
    void ChangeStatusLogin();
    void ChangeDropdownArrowStatus(bool state);
    void ClosePopup();
    /// The language dropdown sets the language itself, so the pop-up has nothing to add.
    void SettingLanguage() {}

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnLateUpdate() override;

    Ref<SceneObject> groupLogin;
    Ref<SceneObject> groupLogout;
    Ref<SceneObject> groupLabel;
    Ref<SceneObject> groupWeblink;
    Ref<SceneObject> closeButton;
};

/// Sits on the language dropdown's list, and so turns the arrow for as long as the list is open.
class DropdownTriggerActive final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Ref<VelmoraVIDInfoPopup> infoPopup;
};

}  // namespace mibbo::services
