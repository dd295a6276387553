#pragma once

#include "platform/device/permissions.h"

namespace mibbo::services {

namespace Util {

enum class VelmoraPermissionDefine {
    Camera = 1,
    Mic = 2,
    StorageWrite = 4,
    StorageRead = 8,
    Notification = 16,
    DeviceConnect = 32,
    Network = 64,
};

namespace VelmoraPermissionAnnounceManager {

/// Prompts, and unlike VelmoraPermissionOperator neither waits for the answer nor stores it.
inline void RequestPermissionAndroid(VelmoraPermissionDefine permission) {
    using enum VelmoraPermissionDefine;
    if (permission == Camera) platform::Permissions::Request(platform::Permission::Camera);
    if (permission == Mic) platform::Permissions::Request(platform::Permission::Microphone);
    if (permission == StorageWrite || permission == StorageRead)
        platform::Permissions::Request(platform::Permission::Storage);
}

}  // namespace VelmoraPermissionAnnounceManager

}  // namespace Util

namespace Permission {

using Util::VelmoraPermissionDefine;
namespace VelmoraPermissionAnnounceManager = Util::VelmoraPermissionAnnounceManager;

}  // namespace Permission

}  // namespace mibbo::services
