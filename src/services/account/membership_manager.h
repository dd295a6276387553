#pragma once

// The parent's account, and the parental gate. Main thread only.
//
// A callback runs at most once, in a later frame. The screens outlast scene loads, so a callback must reach
// scene objects through Refs. While one screen is up, a request for another is answered as cancelled.

#include "engine/core/signal.h"
#include "services/account/bridge/membership.h"

namespace mibbo::services::MembershipManager {

/// Made on first use.
IMembership& Implementation();

/// Once, at start.
void SetupSDK(const MemebershipSDKConfig& config);
/// The kit's version and, on a second line, the bridge's.
std::string SDKVersion();

inline bool IsAuthorized() {
    return Implementation().IsAuthorized();
}
// Empty, or 0, while nobody is signed in.
inline std::string RefreshToken() {
    return Implementation().RefreshToken();
}
inline std::string UserEmail() {
    return Implementation().UserEmail();
}
inline std::int64_t UserId() {
    return Implementation().UserId();
}

inline void Login(VIDAction action) {
    Implementation().Login(std::move(action));
}
inline void Signup(VIDAction action) {
    Implementation().Signup(std::move(action));
}
inline void Logout(VIDAction action) {
    Implementation().Logout(std::move(action));
}
inline void ShowProfilePage(VIDAction action) {
    Implementation().ShowProfilePage(std::move(action));
}
inline void FetchUserInfo(VIDAction action) {
    Implementation().FetchUserInfo(std::move(action));
}
inline void PerformActionWithFreshTokens(VIDAction action) {
    Implementation().PerformActionWithFreshTokens(std::move(action));
}

// The same requests, answered in the other record.
inline void LoginForAndroid(AndroidVIDAction action) {
    Implementation().LoginForAndroid(std::move(action));
}
inline void SignupForAndroid(AndroidVIDAction action) {
    Implementation().SignupForAndroid(std::move(action));
}
inline void LogoutForAndroid(AndroidVIDAction action) {
    Implementation().LogoutForAndroid(std::move(action));
}
inline void ShowProfilePageForAndroid(AndroidVIDAction action) {
    Implementation().ShowProfilePageForAndroid(std::move(action));
}
inline void FetchUserInfoForAndroid(AndroidVIDAction action) {
    Implementation().FetchUserInfoForAndroid(std::move(action));
}
/// Unless forced, a token that is still good is handed back as it is.
inline void FetchTokenForAndroid(bool fetchForcely, AndroidVIDAction action) {
    Implementation().FetchTokenForAndroid(fetchForcely, std::move(action));
}

/// The result is true when an adult has passed the gate.
inline void ShowKidsLock(BooleanResultAction action) {
    Implementation().ShowKidsLock(std::move(action));
}
/// The status is SIGN_OUT, or USER_CANCLE when the parent thinks better of it.
inline void ShowLogoutConfirmPopupIfNeed(StatusResultAction action) {
    Implementation().ShowLogoutConfirmPopupIfNeed(std::move(action));
}

inline void MoveMoreApps() {
    Implementation().MoveMoreApps();
}
/// Passes whether to synchronise, and the platform's number.
Signal<bool, int>& onMoreAppsClosedEvent();

}  // namespace mibbo::services::MembershipManager
