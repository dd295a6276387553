#include "services/permissions/velmora_permission.h"

#include "engine/storage/stored_settings.h"
#include "platform/device/permissions.h"

namespace mibbo::services {
namespace {

constexpr int kNeverAsked = 2;

std::optional<platform::Permission> OnDevice(PermissionType type) {
    switch (type) {
        case PermissionType::Camera: return platform::Permission::Camera;
        case PermissionType::Mic: return platform::Permission::Microphone;
        case PermissionType::Storage: return platform::Permission::Storage;
        case PermissionType::ATT: break;
    }
    return std::nullopt;
}

}  // namespace

Routine VelmoraAndroidPermission::corRequestPermission(PermissionType type) {
    const std::optional<platform::Permission> permission = OnDevice(type);
    if (!permission) co_return;
    const bool granted = co_await platform::Permissions::Request(*permission);
    StoredSettings::SetInt(EnumName(type), granted ? 1 : 0);
}

PermissionState VelmoraAndroidPermission::CheckPermission(PermissionType type) const {
    const std::optional<platform::Permission> permission = OnDevice(type);
    if (!permission) return PermissionState::Denied;
    if (platform::Permissions::IsGranted(*permission)) return PermissionState::Granted;
    const bool asked = StoredSettings::GetInt(EnumName(type), kNeverAsked) != kNeverAsked;
    return asked ? PermissionState::Denied : PermissionState::ShouldAsk;
}

void VelmoraAndroidPermission::OpenAppSettings() {
    AppSettingsLauncher::Open();
}

void AppSettingsLauncher::Open() {
    platform::Permissions::OpenSettings();
}

}  // namespace mibbo::services
