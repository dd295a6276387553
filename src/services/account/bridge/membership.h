/*
 * Sets out what an account back end must offer. The queries return their value directly, while
 * operations that take an action report through that callback. Five operations, from login to
 * fetching user info, come in two forms that differ only in the callback type they take.
 */
#pragma once

#include <cstdint>
#include <string>

#include "services/account/bridge/membership_results.h"
#include "services/account/sdk_config.h"

namespace mibbo::services {

/// A back end of MembershipManager, which explains each operation.
class IMembership {
public:
    // Virtual, so that a back end can be destroyed through a pointer to this interface.
    virtual ~IMembership() = default;

    virtual bool IsAuthorized() const = 0;
    virtual std::string RefreshToken() const = 0;
    virtual std::string UserEmail() const = 0;
    virtual std::int64_t UserId() const = 0;

    virtual void Login(VIDAction action) = 0;
    virtual void Signup(VIDAction action) = 0;
    virtual void Logout(VIDAction action) = 0;
    virtual void ShowProfilePage(VIDAction action) = 0;
    virtual void FetchUserInfo(VIDAction action) = 0;
    virtual void PerformActionWithFreshTokens(VIDAction action) = 0;

    virtual void LoginForAndroid(AndroidVIDAction action) = 0;
    virtual void SignupForAndroid(AndroidVIDAction action) = 0;
    virtual void LogoutForAndroid(AndroidVIDAction action) = 0;
    virtual void ShowProfilePageForAndroid(AndroidVIDAction action) = 0;
    virtual void FetchUserInfoForAndroid(AndroidVIDAction action) = 0;
    // In MembershipAndroid, fetchForcely goes straight to the kit's token refresh, whereas
    // PerformActionWithFreshTokens passes true there.
    virtual void FetchTokenForAndroid(bool fetchForcely, AndroidVIDAction action) = 0;

    virtual void SetupSDK(const MemebershipSDKConfig& config) = 0;
    virtual std::string SDKVersion() const = 0;
    virtual void ShowKidsLock(BooleanResultAction action) = 0;
    virtual void ShowLogoutConfirmPopupIfNeed(StatusResultAction action) = 0;
    virtual void MoveMoreApps() = 0;
};

}  // namespace mibbo::services
