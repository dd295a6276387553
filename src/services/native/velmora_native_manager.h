#pragma once

#include <string>
#include <string_view>

#include "engine/core/waits.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/device/locale.h"

/// What the services need to know of the device.
namespace mibbo::services::VelmoraNativeManager {

/// "ko"
inline std::string GetLanguageCodeFromNative() {
    return platform::Locale::Language();
}
/// "KR"
inline std::string GetCountryCodeFromNative() {
    return platform::Locale::Country();
}
inline std::string GetOsVersion() {
    return platform::Device::SystemVersion();
}

/// Whether some app would take the link.
inline Future<bool> DetectAppInstalled(std::string_view urlscheme) {
    return platform::Links::CanOpen(urlscheme);
}
inline Task<bool> DetectAppInstalledAndOpen(std::string urlscheme) {
    const bool installed = co_await DetectAppInstalled(urlscheme);
    co_return installed&& platform::Links::Open(urlscheme);
}

}  // namespace mibbo::services::VelmoraNativeManager
