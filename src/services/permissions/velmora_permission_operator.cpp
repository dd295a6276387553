/*
 * Makes the operator on first use, on an object kept across scenes, and hands it each request.
 */
#include "services/permissions/velmora_permission_operator.h"

namespace mibbo::services {

Ref<VelmoraPermissionOperator> VelmoraPermissionOperator::Instance() {
    static Ref<VelmoraPermissionOperator> instance;
    if (!instance) {
        SceneObject& permissionObj = SceneObject::Create("PermissionObj");
        permissionObj.KeepAcrossScenes();
        instance = permissionObj.Add<VelmoraPermissionOperator>();
    }
    return instance;
}

Routine VelmoraPermissionOperator::corPermissionRequest(PermissionType type) {
    // Started on this component, not awaited directly, so it does not hang on the caller's
    // routine.
    co_await StartRoutine(orvPermission->corRequestPermission(type));
}

}  // namespace mibbo::services
