/*
 * Satisfies IMembership with fixed replies: the queries report nobody signed in, with empty
 * strings and a zero id, and nearly every request drops the callback it is given. Code that waits
 * for such a callback waits for good, so nothing may depend on one arriving.
 */
#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "services/account/bridge/membership.h"

namespace mibbo::services {

/// The dummy back end, for working without the account kit. It never answers, not even at the parental gate.
class MembershipEditor final : public IMembership {
public:
    // Written once per construction, so the log shows when this back end was chosen.
    MembershipEditor() { Log::Info("VelmoraID 1.0 Dummy backend"); }

    bool IsAuthorized() const override { return false; }
    std::string RefreshToken() const override { return {}; }
    std::string UserEmail() const override { return {}; }
    std::int64_t UserId() const override { return 0; }

    void Login(VIDAction) override {}
    void Signup(VIDAction) override {}
    void Logout(VIDAction) override {}
    void ShowProfilePage(VIDAction) override {}
    void FetchUserInfo(VIDAction) override {}
    void PerformActionWithFreshTokens(VIDAction) override {}

    void LoginForAndroid(AndroidVIDAction) override {}
    void SignupForAndroid(AndroidVIDAction) override {}
    void LogoutForAndroid(AndroidVIDAction) override {}
    void ShowProfilePageForAndroid(AndroidVIDAction) override {}
    void FetchUserInfoForAndroid(AndroidVIDAction) override {}
    // Unlike its neighbours this one fails loudly: the exception reaches the caller at once and
    // the callback is never run.
    void FetchTokenForAndroid(bool, AndroidVIDAction) override {
        throw std::logic_error("FetchTokenForAndroid is not implemented");
    }

    void SetupSDK(const MemebershipSDKConfig&) override {}
    // A fixed text with no number in it, so it cannot be parsed or compared as a version.
    std::string SDKVersion() const override { return "helloWorld"; }
    void ShowKidsLock(BooleanResultAction) override {}
    void ShowLogoutConfirmPopupIfNeed(StatusResultAction) override {}
    void MoveMoreApps() override {}
};

}  // namespace mibbo::services
