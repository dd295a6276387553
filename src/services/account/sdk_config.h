#pragma once

#include <cstdint>
#include <string>

namespace mibbo::services {

/// What the account kit is set up with, once a run.
struct MemebershipSDKConfig final {
    int Store = 0;
    /// Works against the test service.
    bool IsTestMode = false;
    std::string Platform = {};
    /// The app's id in the account and content service.
    std::string AppCMSID = {};
    bool ForceLandscapeMode = true;
    int ForceLandscapeOriention = 0;
    std::int64_t Timeout = 0;
    std::string TestURL = {};
};

using MembershipSDKConfigAndroid = MemebershipSDKConfig;
using MembershipSDKConfigiOS = MemebershipSDKConfig;

namespace SDKConfigFactory {

/// The one that the app uses.
MemebershipSDKConfig GetMembershipSDKConfiguration();

MembershipSDKConfigAndroid CreateAndroidConfig();
MembershipSDKConfigiOS CreateiOSConfig();
MemebershipSDKConfig CreateEditorConfig();

}  // namespace SDKConfigFactory

}  // namespace mibbo::services
