#pragma once

/// What the buttons of the settings and consent pop-ups do. An answer that changes who is signed in refreshes
/// whichever settings pop-up is open when it arrives.
namespace mibbo::services::VelmoraVIDWrapper {

/// Offline, it tells the parent so. The three pages below ask it first.
bool IsAvailable();
void OnLoginPage();
void OnSignupPage();
void OnShowProfilePage();

void CallbackLogin(bool result);
void CallbackSignup(bool result);
void CallbackShowProfile(bool result);

/// Works offline too.
void OnLogout();

// Each opens its page in the browser, behind the parental gate.
void OpenPrivacyPolicy();
void OpenTerms();
void OpenTermsApp();
void OpenOLS();

/// Nothing is kept on the account's side, so there is nothing to synchronise.
inline void GameSync() {}

}  // namespace mibbo::services::VelmoraVIDWrapper
