#include "services/account/settings/velmora_vid_wrapper.h"

#include "engine/scene/scenes.h"
#include "engine/text/terms.h"
#include "platform/configuration.h"
#include "platform/device/links.h"
#include "platform/overlay/dialogs.h"
#include "services/account/membership_manager.h"
#include "services/account/settings/velmora_membership_utils.h"
#include "services/account/settings/velmora_vid_info_popup.h"

namespace mibbo::services::VelmoraVIDWrapper {
namespace {

constexpr auto kRefreshPopup = [](const auto& /*answer*/) {
    if (const auto popup = Scenes::Find<VelmoraVIDInfoPopup>()) popup->ChangeStatusLogin();
};

/// The grown-up who passed the gate is told, rather than left waiting for a page that never comes.
void OpenBehindGate(const std::string& url) {
    MembershipManager::ShowKidsLock([url](const BooleanResultData& gate) {
        if (!gate.Result()) return;
        platform::Links::OpenAndConfirm(url).Then([](const Future<bool>& taken) {
            if (taken.Succeeded() && taken.Value()) return;
            platform::Dialogs::Show({.title = Terms::Translate("link_not_shown_title"),
                                     .message = Terms::Translate("link_not_shown"),
                                     .okLabel = Terms::Translate("alert_button_ok")});
        });
    });
}

}  // namespace

bool IsAvailable() {
    return VelmoraMembershipUtils::IsEnableInternet();
}
void OnLoginPage() {
    CallbackLogin(IsAvailable());
}
void OnSignupPage() {
    CallbackSignup(IsAvailable());
}
void OnShowProfilePage() {
    CallbackShowProfile(IsAvailable());
}

void CallbackLogin(bool result) {
    if (result) MembershipManager::Login(kRefreshPopup);
}

void CallbackSignup(bool result) {
    if (result) MembershipManager::Signup(kRefreshPopup);
}

void CallbackShowProfile(bool result) {
    if (result) MembershipManager::ShowProfilePage([](const VIDCallbackResult&) {});
}

void OnLogout() {
    MembershipManager::ShowLogoutConfirmPopupIfNeed(kRefreshPopup);
}

void OpenPrivacyPolicy() {
    OpenBehindGate(platform::Configuration::Current().privacyPage);
}
void OpenTerms() {
    OpenBehindGate(platform::Configuration::Current().termsPage);
}
void OpenTermsApp() {
    OpenBehindGate(platform::Configuration::Current().appTermsPage);
}
void OpenOLS() {
    OpenBehindGate(platform::Configuration::Current().licencesPage);
}

}  // namespace mibbo::services::VelmoraVIDWrapper
