/*
 * Eases the camera toward the target plus an offset, with the goal held inside the room's ranges.
 * The setters can be called by name from scene data, and their values take effect in the next late
 * update that is not frozen.
 */
#include "rooms/cameras/camera_boundary_follow.h"

namespace mibbo::rooms {

void CameraBoundaryFollow::Describe(Fields<CameraBoundaryFollow>& fields) {
    fields("freezeCameraFollow", &CameraBoundaryFollow::freezeCameraFollow);
    fields("target", &CameraBoundaryFollow::target);
    fields("targetCamera", &CameraBoundaryFollow::targetCamera);
    fields("charcterOffset", &CameraBoundaryFollow::charcterOffset);
    fields("cameraRotationOffset", &CameraBoundaryFollow::cameraRotationOffset);
    fields("followSpeed", &CameraBoundaryFollow::followSpeed);
    fields("limitLeftRightRange", &CameraBoundaryFollow::limitLeftRightRange);
    fields("limitUpAndDownRange", &CameraBoundaryFollow::limitUpAndDownRange);
    fields.Call("SetOffsetX", &CameraBoundaryFollow::SetOffsetX);
    fields.Call("SetOffsetY", &CameraBoundaryFollow::SetOffsetY);
    fields.Call("SetOffsetZ", &CameraBoundaryFollow::SetOffsetZ);
    fields.Call("SetFOV", &CameraBoundaryFollow::SetFOV);
    fields.Call("SetRotationX", &CameraBoundaryFollow::SetRotationX);
}
MIBBO_REGISTER(CameraBoundaryFollow);

void CameraBoundaryFollow::SetOffsetX(float value) {
    charcterOffset.x = value;
    freezeCameraFollow = false;
}

void CameraBoundaryFollow::SetOffsetY(float value) {
    charcterOffset.y = glm::clamp(value, 0.f, kHighestOffset);
    freezeCameraFollow = false;
}

void CameraBoundaryFollow::SetOffsetZ(float value) {
    charcterOffset.z = value;
    freezeCameraFollow = false;
}

void CameraBoundaryFollow::SetFOV(float degrees) {
    // Acts at once, even on a frozen camera, and does not release it.
    if (targetCamera) targetCamera->fieldOfView = degrees;
}

void CameraBoundaryFollow::OnLateUpdate() {
    // Repeated here because the offset is a public field that can be set without SetOffsetY.
    charcterOffset.y = glm::clamp(charcterOffset.y, 0.f, kHighestOffset);
    if (freezeCameraFollow || !target) return;

    Vec3 goal = target->Position() + charcterOffset;
    goal.x = glm::clamp(goal.x, limitLeftRightRange.x, limitLeftRightRange.y);
    // With the default offset and range, a target at z 4 gives 4 - 7 = -3, which is held at -5. A
    // camera outside the range eases in and does not jump.
    goal.z = glm::clamp(goal.z, limitUpAndDownRange.x, limitUpAndDownRange.y);
    // Only the position is eased; the angle is set outright.
    Object().SetPose(Lerp(Object().Position(), goal, followSpeed * Time::Delta()),
                     FromEuler(cameraRotationOffset));
}

}  // namespace mibbo::rooms
