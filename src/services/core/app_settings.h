#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/table.h"

namespace mibbo::services {

enum class AndroidPlatform { Google, Amazon };
MIBBO_ENUM(AndroidPlatform, Google, Amazon);

enum class DeviceType { Phone, Tablet, Unknown };

/// What the permission notice lists as needed, and as optional.
struct PermissionFlags final {
    static void Describe(Fields<PermissionFlags>& fields);

    bool RequireInternet = true;
    bool RequireNetworkState = true;
    bool RequireCamera = false;
    bool RequireRecord = false;
    bool RequireWriteExternal = false;
    bool OptionalInternet = false;
    bool OptionalNetworkState = false;
    bool OptionalCamera = false;
    bool OptionalRecord = false;
    bool OptionalWriteExternal = false;
};

/// What identifies this build of the app to its services.
class VelmoraProjectAppSettings final : public Table {
public:
    static void Describe(Fields<VelmoraProjectAppSettings>& fields);

    PermissionFlags permissions;
    std::string AppURLScheme;
    /// Drops every record of the event log.
    bool MuteEventLog = false;
    std::string appId_amazon;
    std::string appId_googlemarket;
    std::string storeId_amazon;
    std::string storeId_googlemarket;
    services::AndroidPlatform AndroidPlatform = services::AndroidPlatform::Google;
};

namespace VelmoraSettingAppInfomation {

/// The table "OrvSettingAppInfo", unless another was set for this run.
Asset<VelmoraProjectAppSettings> Instance();
void SetInstance(Asset<VelmoraProjectAppSettings> settings);

AndroidPlatform GetCurrentAndroidPlatform();
std::string GetAppId();
std::string GetstoreId();
std::string GetAppVersion();
/// By the screen's shape when first asked, and the same for the rest of the run.
DeviceType GetdeviceType();
/// The address of the remote version file.
std::string GetPatcherUrl();

}  // namespace VelmoraSettingAppInfomation

}  // namespace mibbo::services
