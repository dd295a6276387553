/*
 * Carries out the account operations by passing them to AccountKit. For an operation with a
 * callback, it files the callback with CallbackManager and gives the kit a request made of two
 * strings: the receiver method to call and the identifier to send back. The answer then travels
 * through MembershipCallbackReceiver to CallbackManager, which finds the callback again. Queries
 * skip this path and read the current AccountSession.
 */
#include "services/account/bridge/membership_android.h"

#include "engine/core/log.h"
#include "services/account/bridge/callback_manager.h"
#include "services/account/bridge/membership_callback_receiver.h"
#include "services/account/kit/account_kit.h"
#include "services/account/kit/account_session.h"

namespace mibbo::services {
namespace {

constexpr std::int64_t TIME_OUT = 10;

// The method name must match one that MembershipCallbackReceiver::Describe registers, and must
// lead to the table that AddAction files in. The overload keeps the two in step.
AccountKit::Request Register(VIDAction action) {
    return {"OnVIDCallback", CallbackManager::AddAction(std::move(action))};
}

AccountKit::Request Register(AndroidVIDAction action) {
    return {"OnAndroidVIDCallback", CallbackManager::AddAction(std::move(action))};
}

}  // namespace

// Makes the receiving object before this back end can send a request, so that an answer has
// somewhere to arrive.
MembershipAndroid::MembershipAndroid() {
    MembershipCallbackReceiver::Instance();
}

// This and the next three read the session afresh on each call. Nothing is cached, so a login or
// logout shows at the next query.
bool MembershipAndroid::IsAuthorized() const {
    return AccountSession::Current().IsSignedIn();
}
std::string MembershipAndroid::RefreshToken() const {
    return AccountSession::Current().refreshToken;
}
std::string MembershipAndroid::UserEmail() const {
    return AccountSession::Current().email;
}
std::int64_t MembershipAndroid::UserId() const {
    return AccountSession::Current().userId;
}

void MembershipAndroid::Login(VIDAction action) {
    // The argument is evaluated first, so the callback is already filed when the kit starts, even
    // if the answer comes at once.
    AccountKit::LogIn(Register(std::move(action)));
}

void MembershipAndroid::Signup(VIDAction action) {
    AccountKit::SignUp(Register(std::move(action)));
}

void MembershipAndroid::Logout(VIDAction action) {
    AccountKit::LogOut(Register(std::move(action)));
}

void MembershipAndroid::ShowProfilePage(VIDAction action) {
    AccountKit::ShowProfile(Register(std::move(action)));
}

void MembershipAndroid::FetchUserInfo(VIDAction action) {
    AccountKit::FetchUserInfo(Register(std::move(action)));
}

void MembershipAndroid::LoginForAndroid(AndroidVIDAction action) {
    // The kit call is the same as in Login. Only the method named in the request differs, and with
    // it the callback table.
    AccountKit::LogIn(Register(std::move(action)));
}

void MembershipAndroid::SignupForAndroid(AndroidVIDAction action) {
    AccountKit::SignUp(Register(std::move(action)));
}

void MembershipAndroid::LogoutForAndroid(AndroidVIDAction action) {
    AccountKit::LogOut(Register(std::move(action)));
}

void MembershipAndroid::ShowProfilePageForAndroid(AndroidVIDAction action) {
    AccountKit::ShowProfile(Register(std::move(action)));
}

void MembershipAndroid::FetchUserInfoForAndroid(AndroidVIDAction action) {
    AccountKit::FetchUserInfo(Register(std::move(action)));
}

void MembershipAndroid::PerformActionWithFreshTokens(VIDAction action) {
    // True forces the refresh; FetchTokenForAndroid leaves that choice to its caller.
    AccountKit::RefreshTokens(Register(std::move(action)), true);
}

void MembershipAndroid::FetchTokenForAndroid(bool fetchForcely, AndroidVIDAction action) {
    AccountKit::RefreshTokens(Register(std::move(action)), fetchForcely);
}

void MembershipAndroid::SetupSDK(const MemebershipSDKConfig& config) {
    Log::Info("[MembershipAndroid] Setting up {} (test mode: {})", config.AppCMSID, config.IsTestMode);
    // Of the configuration, only the test mode reaches the kit. AppCMSID is just logged.
    AccountKit::SetUp(config.IsTestMode, static_cast<int>(TIME_OUT));
}

std::string MembershipAndroid::SDKVersion() const {
    return std::string(AccountKit::kVersion);
}

void MembershipAndroid::ShowKidsLock(BooleanResultAction action) {
    AccountKit::ShowGate(
        {"OnBooleanResultCallback", CallbackManager::AddBooleanResultAction(std::move(action))});
}

void MembershipAndroid::ShowLogoutConfirmPopupIfNeed(StatusResultAction action) {
    // This is the receiver's registered name, "OnStatusResult", not that of
    // CallbackManager::OnStatusResultCallback, to which it forwards.
    AccountKit::ConfirmLogOut({"OnStatusResult", CallbackManager::AddStatusResultAction(std::move(action))});
}

// Files no callback and sends no identifier. The closing of the page is reported by the event in
// MembershipEventManager instead.
void MembershipAndroid::MoveMoreApps() {
    AccountKit::ShowMoreApps();
}

}  // namespace mibbo::services
