#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/permissions/velmora_permission.h"

namespace mibbo::services {

/// Camera, microphone and storage permissions: await a request, then check.
///
/// A prompt does not take the focus. To hear of a permission granted through OpenAppSettings, listen to
/// platform::Permissions::Answered.
class VelmoraPermissionOperator final : public Component {
public:
    /// Never absent: made anew on "PermissionObj" when needed.
    static Ref<VelmoraPermissionOperator> Instance();

    /// The answer is stored even if the caller stops waiting.
    Routine corPermissionRequest(PermissionType type);
    PermissionState CheckPermission(PermissionType type) const {
        return orvPermission->CheckPermission(type);
    }
    void OpenAppSettings() { orvPermission->OpenAppSettings(); }

private:
    std::unique_ptr<VelmoraPermission> orvPermission = std::make_unique<VelmoraAndroidPermission>();
};

}  // namespace mibbo::services
