/*
 * Requests the camera and then storage through the platform, skipping what is already granted, and
 * tells on demand whether both are held.
 */
#include "ar/photos/mobile_permissions.h"

#include "platform/device/permissions.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(MobilePermissions);

namespace {

using platform::Permission;
namespace Permissions = platform::Permissions;

void RequestIfMissing(Permission permission) {
    if (!Permissions::IsGranted(permission)) Permissions::Request(permission);
}

}  // namespace

void MobilePermissions::RequestPermissions() {
    RequestIfMissing(Permission::Camera);
    RequestIfMissing(Permission::Storage);
}

bool MobilePermissions::HasStoragePermissions() {
    // The camera counts too: with storage alone granted, this is false.
    return Permissions::IsGranted(Permission::Camera) && Permissions::IsGranted(Permission::Storage);
}

}  // namespace mibbo::ar::photos
