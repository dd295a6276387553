/*
 * Answers questions about the app's identity and the device from one settings table and the
 * screen. Instance loads the table on first need and keeps it in the run's state; the id getters
 * go through it at each call and choose by Android platform. The device type is worked out once
 * and kept beside the table. GetPatcherUrl joins the app id and the device type into one address.
 */
#include "services/core/app_settings.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "platform/configuration.h"

namespace mibbo::services {
namespace {

constexpr int kWidestPhonePixels = 1000;
constexpr float kSquarestPhoneAspect = 1.6161617f;

struct State {
    Asset<VelmoraProjectAppSettings> settings;
    DeviceType deviceType = DeviceType::Unknown;
};
RunState<State> state;

// A tablet must be wider than 1000 pixels and squarer than the aspect limit: 1200 by 1600 gives
// 1.33 and counts, 1080 by 1920 gives 1.78 and does not. The casts keep the division from dropping
// the fraction.
bool HasTabletScreen() {
    const auto longer = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    const auto shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return Screen::Width() > kWidestPhonePixels && longer / shorter < kSquarestPhoneAspect;
}

}  // namespace

void PermissionFlags::Describe(Fields<PermissionFlags>& fields) {
    fields("RequireInternet", &PermissionFlags::RequireInternet);
    fields("RequireNetworkState", &PermissionFlags::RequireNetworkState);
    fields("RequireCamera", &PermissionFlags::RequireCamera);
    fields("RequireRecord", &PermissionFlags::RequireRecord);
    fields("RequireWriteExternal", &PermissionFlags::RequireWriteExternal);
    fields("OptionalInternet", &PermissionFlags::OptionalInternet);
    fields("OptionalNetworkState", &PermissionFlags::OptionalNetworkState);
    fields("OptionalCamera", &PermissionFlags::OptionalCamera);
    fields("OptionalRecord", &PermissionFlags::OptionalRecord);
    fields("OptionalWriteExternal", &PermissionFlags::OptionalWriteExternal);
}

void VelmoraProjectAppSettings::Describe(Fields<VelmoraProjectAppSettings>& fields) {
    using Settings = VelmoraProjectAppSettings;
    fields.Inline(&Settings::permissions);
    fields("AppURLScheme", &Settings::AppURLScheme);
    fields("MuteEventLog", &Settings::MuteEventLog);
    fields("appId_amazon", &Settings::appId_amazon);
    fields("appId_googlemarket", &Settings::appId_googlemarket);
    fields("storeId_amazon", &Settings::storeId_amazon);
    fields("storeId_googlemarket", &Settings::storeId_googlemarket);
    fields("AndroidPlatform", &Settings::AndroidPlatform);
}
MIBBO_REGISTER(VelmoraProjectAppSettings);

namespace VelmoraSettingAppInfomation {

Asset<VelmoraProjectAppSettings> Instance() {
    if (!state->settings) state->settings = Assets::Load<VelmoraProjectAppSettings>("OrvSettingAppInfo");
    return state->settings;
}

// Ids asked for later come from the new table, but a device type already worked out stays. An
// empty asset makes the next Instance call load the default table again.
void SetInstance(Asset<VelmoraProjectAppSettings> settings) {
    state->settings = std::move(settings);
}

AndroidPlatform GetCurrentAndroidPlatform() {
    return Instance()->AndroidPlatform;
}

std::string GetAppId() {
    // Any platform other than Amazon gets the Google id.
    const bool amazon = GetCurrentAndroidPlatform() == AndroidPlatform::Amazon;
    return amazon ? Instance()->appId_amazon : Instance()->appId_googlemarket;
}

std::string GetstoreId() {
    const bool amazon = GetCurrentAndroidPlatform() == AndroidPlatform::Amazon;
    return amazon ? Instance()->storeId_amazon : Instance()->storeId_googlemarket;
}

std::string GetAppVersion() {
    return MIBBO_VERSION;
}

DeviceType GetdeviceType() {
    // Unknown stands for not yet measured. Once it is replaced, turning or resizing the screen
    // cannot change the answer.
    if (state->deviceType == DeviceType::Unknown)
        state->deviceType = HasTabletScreen() ? DeviceType::Tablet : DeviceType::Phone;
    return state->deviceType;
}

std::string GetPatcherUrl() {
    // The slash is added here: app id "abc" on a phone appends "/abc_phone" to the configured
    // address.
    return fmt::format("{}/{}_{}", platform::Configuration::Current().versionFile, GetAppId(),
                       GetdeviceType() == DeviceType::Tablet ? "tablet" : "phone");
}

}  // namespace VelmoraSettingAppInfomation

}  // namespace mibbo::services
