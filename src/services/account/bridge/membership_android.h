/*
 * Declares the back end that reaches the account kit. It holds no data of its own: waiting
 * callbacks live in CallbackManager, and the signed-in user in AccountSession.
 */
#pragma once

#include "services/account/bridge/membership.h"

namespace mibbo::services {

/// The working back end: it files each callback under a new identifier, and hands that to the account kit.
class MembershipAndroid final : public IMembership {
public:
    // Ensures that the receiver object exists, which the answers to all later requests rely on.
    MembershipAndroid();

    bool IsAuthorized() const override;
    std::string RefreshToken() const override;
    std::string UserEmail() const override;
    std::int64_t UserId() const override;

    // These return before the user has finished. The action is moved into its table and called at
    // most once, when the answer arrives.
    void Login(VIDAction action) override;
    void Signup(VIDAction action) override;
    void Logout(VIDAction action) override;
    void ShowProfilePage(VIDAction action) override;
    void FetchUserInfo(VIDAction action) override;
    void PerformActionWithFreshTokens(VIDAction action) override;

    // The same kit operations as above, answered through the AndroidVIDAction table.
    void LoginForAndroid(AndroidVIDAction action) override;
    void SignupForAndroid(AndroidVIDAction action) override;
    void LogoutForAndroid(AndroidVIDAction action) override;
    void ShowProfilePageForAndroid(AndroidVIDAction action) override;
    void FetchUserInfoForAndroid(AndroidVIDAction action) override;
    void FetchTokenForAndroid(bool fetchForcely, AndroidVIDAction action) override;

    void SetupSDK(const MemebershipSDKConfig& config) override;
    std::string SDKVersion() const override;
    void ShowKidsLock(BooleanResultAction action) override;
    void ShowLogoutConfirmPopupIfNeed(StatusResultAction action) override;
    void MoveMoreApps() override;
};

}  // namespace mibbo::services
