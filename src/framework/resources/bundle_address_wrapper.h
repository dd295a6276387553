#pragma once

#include <string>

#include "engine/core/log.h"
#include "platform/configuration.h"

namespace mibbo::framework::BundleAddressWrapper {

/// Set for a build that takes its content from the test storage.
inline bool isTest = false;

/// The address that content is downloaded from.
inline std::string remotePath() {
    const auto& configuration = platform::Configuration::Current();
    const std::string& address = isTest ? configuration.contentDeliveryTest : configuration.contentDelivery;
    Log::Info("[Debug] runtime path : {}", address);
    return address;
}

}  // namespace mibbo::framework::BundleAddressWrapper
