#include "services/account/settings/velmora_vid_info_popup.h"

#include "engine/text/terms.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "platform/device/locale.h"
#include "platform/overlay/dialogs.h"
#include "services/account/click_sound.h"
#include "services/account/kit/account_screen.h"
#include "services/account/membership_manager.h"
#include "services/account/settings/velmora_membership_utils.h"
#include "services/account/settings/velmora_vid_popup_text_key.h"
#include "services/account/settings/velmora_vid_wrapper.h"

namespace mibbo::services {
namespace {

using namespace VelmoraVIDPopupTextKey;
using Terms::Translate;

void SetText(const SceneObject& within, std::string_view name, std::string text) {
    within.FindDescendant(name)->Get<Text>()->text = std::move(text);
}

void Bind(const SceneObject& group, std::string_view buttonName, void (*action)(), std::string_view textName,
          std::string text) {
    const Ref<Button> button = group.FindDescendant(buttonName)->Get<Button>();
    button->onClick.DisconnectAll();
    button->onClick.Connect([action] {
        PlayClickSound();
        action();
    });
    SetText(button->Object(), textName, std::move(text));
}

}  // namespace

MIBBO_REGISTER(VelmoraVIDInfoPopup);
MIBBO_REGISTER(DropdownTriggerActive);

void VelmoraVIDInfoPopup::Describe(Fields<VelmoraVIDInfoPopup>& fields) {
    fields.Call("ClosePopup", &VelmoraVIDInfoPopup::ClosePopup);
}

void VelmoraVIDInfoPopup::OnCreate() {
    Terms::SetLanguage(platform::Locale::LanguageName());
    SettingPopupInfo();
}

void VelmoraVIDInfoPopup::OnPause(bool paused) {
    if (!paused) ChangeStatusLogin();
}

// The account service's own screens (the gate, signing in, the profile) stand for screens of their own,
// which would hide this one. Drawn over it, they left its edges and its close button in sight beside
// theirs: two ways out, side by side.
// A question of the device's (signing out, no connection) is asked over this pop-up, which stays in sight
// behind it as what it is about; but its close button, dimmed beside the question's own two, read as a
// third answer that did nothing.
void VelmoraVIDInfoPopup::OnLateUpdate() {
    Object().Get<Canvas>()->SetEnabled(!AccountScreen::AnyShown());
    closeButton->SetActive(!platform::Dialogs::Current());
}

void VelmoraVIDInfoPopup::SettingPopupInfo() {
    groupLogin = Object().FindDescendant("group_login");
    groupLogout = Object().FindDescendant("group_logout");
    groupLabel = Object().FindDescendant("group_label");
    groupWeblink = Object().FindDescendant("group_weblink");
    closeButton = Object().FindDescendant("btn_close");
    SettingGroup();
    ChangeStatusLogin();
}

void VelmoraVIDInfoPopup::SettingGroup() {
    SettingLabelText();
    SettingGroupLogin();
    SettingGroupLogout();
    SettingGroupWeblink();
}

void VelmoraVIDInfoPopup::SettingLabelText() {
    SetText(Object(), "popup_title", Translate(settingPopupKey));
    SetText(*groupLabel, "label_login",
            Translate(VelmoraMembershipUtils::IsAuthorized() ? myaccountKey : descLoginKey));
    SetText(*groupLabel, "label_language", Translate(descContentLangKey));
}

void VelmoraVIDInfoPopup::SettingGroupLogin() {
    Bind(*groupLogin, "btn_myinfo", VelmoraVIDWrapper::OnShowProfilePage, "txt_id",
         MembershipManager::UserEmail());
}

void VelmoraVIDInfoPopup::SettingGroupLogout() {
    Bind(*groupLogout, "btn_login", VelmoraVIDWrapper::OnLoginPage, "txt_login", Translate(loginKey));
    Bind(*groupLogout, "btn_signup", VelmoraVIDWrapper::OnSignupPage, "txt_signup", Translate(signupKey));
}

void VelmoraVIDInfoPopup::SettingGroupWeblink() {
    Bind(*groupWeblink, "btn_policy", VelmoraVIDWrapper::OpenPrivacyPolicy, "txt_policy",
         Translate(policyKey));
    Bind(*groupWeblink, "btn_license", VelmoraVIDWrapper::OpenOLS, "txt_license", Translate(oslKey));
    Bind(*groupWeblink, "btn_terms", VelmoraVIDWrapper::OpenTerms, "txt_terms", Translate(termsKey));
    Bind(*groupWeblink, "btn_logout", VelmoraVIDWrapper::OnLogout, "txt_logout", Translate(logoutKey));
}

void VelmoraVIDInfoPopup::ChangeStatusLogin() {
    const bool signedIn = VelmoraMembershipUtils::IsAuthorized();
    groupLogin->SetActive(signedIn);
    groupLogout->SetActive(!signedIn);
    groupWeblink->FindDescendant("btn_logout")->SetActive(signedIn);
    groupWeblink->FindDescendant("btn_terms")->SetActive(!signedIn);
    if (signedIn) SettingGroupLogin();
    SettingLabelText();
}

void VelmoraVIDInfoPopup::ChangeDropdownArrowStatus(bool state) {
    // The list is also destroyed along with the whole pop-up, when the arrow may be gone already.
    if (const Ref<SceneObject> arrow = Object().FindDescendant("language_dropdown/Arrow"))
        arrow->SetLocalEuler({state ? 180 : 0, 0, 0});
}

void VelmoraVIDInfoPopup::ClosePopup() {
    PlayClickSound();
    Object().Destroy();
}

void DropdownTriggerActive::OnCreate() {
    infoPopup = Object().GetInParents<VelmoraVIDInfoPopup>();
}

void DropdownTriggerActive::OnEnable() {
    infoPopup->ChangeDropdownArrowStatus(true);
}

void DropdownTriggerActive::OnDestroy() {
    if (infoPopup) infoPopup->ChangeDropdownArrowStatus(false);
}

}  // namespace mibbo::services
