#pragma once

#include <memory>

#include "services/account/bridge/membership.h"

namespace mibbo::services::MembershipSDKFactory {

/// A new back end: the working one, unless the configuration switches the account kit off.
std::unique_ptr<IMembership> GetMembershipSDK();
inline std::unique_ptr<IMembership> GetMembershipImpl() {
    return GetMembershipSDK();
}

}  // namespace mibbo::services::MembershipSDKFactory
