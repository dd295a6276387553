/*
 * Turns button presses into account requests and links. Signing in, signing up and the profile
 * check the connection first and hand the result to a Callback function; a false one ends there,
 * as the check has already told the parent. Signing out skips that check.
 */
#include "services/account/settings/velmora_vid_wrapper.h"

#include "engine/scene/scenes.h"
#include "platform/configuration.h"
#include "services/account/link_behind_gate.h"
#include "services/account/membership_manager.h"
#include "services/account/settings/velmora_membership_utils.h"
#include "services/account/settings/velmora_vid_info_popup.h"

namespace mibbo::services::VelmoraVIDWrapper {
namespace {

// Generic, so that one lambda can answer both the account requests and the sign-out question,
// whose records differ. It looks the pop-up up when the answer comes, since it may have been
// closed by then. A cancelled request refreshes too, which changes nothing wrongly because
// ChangeStatusLogin reads the state afresh.
constexpr auto kRefreshPopup = [](const auto& /*answer*/) {
    if (const auto popup = Scenes::Find<VelmoraVIDInfoPopup>()) popup->ChangeStatusLogin();
};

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
    OpenLinkBehindGate(platform::Configuration::Current().privacyPage);
}
void OpenTerms() {
    OpenLinkBehindGate(platform::Configuration::Current().termsPage);
}
void OpenTermsApp() {
    OpenLinkBehindGate(platform::Configuration::Current().appTermsPage);
}
void OpenOLS() {
    OpenLinkBehindGate(platform::Configuration::Current().licencesPage);
}

}  // namespace mibbo::services::VelmoraVIDWrapper
