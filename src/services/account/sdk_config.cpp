/*
 * Builds the account kit's set-up record from a common base, to which the Android and iOS
 * functions add fields of their own. The app's path ends in the Android one.
 */
#include "services/account/sdk_config.h"

#include "platform/configuration.h"
#include "services/account/velmora_test_helper.h"
#include "services/core/app_settings.h"

namespace mibbo::services::SDKConfigFactory {
namespace {

// Fields not named here keep the header's defaults, such as a Timeout of 0, unless the caller sets
// them afterwards.
MemebershipSDKConfig CreateConfig(std::string platform) {
    return {.IsTestMode = VelmoraTestHelper::GetIsTestMode(),
            .Platform = std::move(platform),
            .AppCMSID = VelmoraSettingAppInfomation::GetstoreId()};
}

}  // namespace

MemebershipSDKConfig GetMembershipSDKConfiguration() {
    return CreateAndroidConfig();
}

MembershipSDKConfigAndroid CreateAndroidConfig() {
    MembershipSDKConfigAndroid config = CreateConfig("Android");
    // Added to the store id from CreateConfig: "abc" becomes "abc_android_googlemarket". The iOS
    // and editor records keep the plain id.
    config.AppCMSID += "_android_googlemarket";
    config.Timeout = 10;
    config.TestURL = platform::Configuration::Current().accountTest;
    return config;
}

MembershipSDKConfigiOS CreateiOSConfig() {
    MembershipSDKConfigiOS config = CreateConfig("iOS");
    config.ForceLandscapeOriention = 3;
    return config;
}

MemebershipSDKConfig CreateEditorConfig() {
    return CreateConfig("Editor");
}

}  // namespace mibbo::services::SDKConfigFactory
