#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/routine.h"

namespace mibbo::services {

/// The last answer is stored under the member's name.
enum class PermissionType { Camera, Mic, Storage, ATT };
MIBBO_ENUM(PermissionType, Camera, Mic, Storage, ATT);

enum class PermissionState { Denied, Granted, ShouldAsk };

/// How one kind of device grants permissions.
class VelmoraPermission {
public:
    virtual ~VelmoraPermission() = default;

    /// Ends once the answer is stored.
    virtual Routine corRequestPermission(PermissionType type) = 0;
    virtual PermissionState CheckPermission(PermissionType type) const = 0;
    virtual void OpenAppSettings() = 0;
};

/// Asks through the device's prompts. The app tracks nobody, so `ATT` is never asked for, and is denied.
class VelmoraAndroidPermission final : public VelmoraPermission {
public:
    Routine corRequestPermission(PermissionType type) override;
    PermissionState CheckPermission(PermissionType type) const override;
    void OpenAppSettings() override;
};

namespace AppSettingsLauncher {

/// Lets a parent grant what was refused.
void Open();

}  // namespace AppSettingsLauncher

}  // namespace mibbo::services
