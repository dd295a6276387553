/*
 * Reads the configuration at each call and gives the caller sole ownership of a fresh back end, so
 * a changed setting affects only those made afterwards.
 */
#include "services/account/bridge/membership_sdk_factory.h"

#include "platform/configuration.h"
#include "services/account/bridge/membership_android.h"
#include "services/account/bridge/membership_editor.h"

namespace mibbo::services {

std::unique_ptr<IMembership> MembershipSDKFactory::GetMembershipSDK() {
    if (platform::Configuration::Current().accountKit) return std::make_unique<MembershipAndroid>();
    return std::make_unique<MembershipEditor>();
}

}  // namespace mibbo::services
