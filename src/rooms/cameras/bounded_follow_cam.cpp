/*
 * Moves a camera after its target with smoothing and bounds. Derived cameras call MeasureOffset
 * while the starting positions still hold, and take bounds from a table by screen shape;
 * OnLateUpdate then uses both each frame.
 */
#include "rooms/cameras/bounded_follow_cam.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "shell/common/common_constant.h"

namespace mibbo::rooms {

void BoundedFollowCam::Describe(Fields<BoundedFollowCam>& fields) {
    fields("target", &BoundedFollowCam::target);
    fields("smoothSpeed", &BoundedFollowCam::smoothSpeed);
    fields("limitX", &BoundedFollowCam::limitX);
    fields("limitZ", &BoundedFollowCam::limitZ);
    fields("minX", &BoundedFollowCam::minX);
    fields("maxX", &BoundedFollowCam::maxX);
    fields("minZ", &BoundedFollowCam::minZ);
    fields("maxZ", &BoundedFollowCam::maxZ);
}

BoundedFollowCam::AspectRatioType BoundedFollowCam::GetAspectRatioType() {
    const float ratio = Screen::Aspect();
    // 4:3 (1.33) gives iPad, 3:2 (1.5) iPadPro and 16:9 (1.78) iPhone.
    if (ratio <= 1.35f) return AspectRatioType::iPad;
    return ratio < 1.55f ? AspectRatioType::iPadPro : AspectRatioType::iPhone;
}

bool BoundedFollowCam::IsInHallway() {
    return Scenes::CurrentName() == shell::CommonConstant::HallwayScene ||
           Scenes::CurrentName() == "HallWay_Space_Scene";
}

void BoundedFollowCam::MeasureOffset() {
    if (target) initialOffset = Object().Position() - target->Position();
}

void BoundedFollowCam::TakeXBounds(const BoundsByAspect& bounds) {
    const CameraBounds& fitting = bounds[static_cast<int>(GetAspectRatioType())];
    minX = fitting.minX;
    maxX = fitting.maxX;
}

void BoundedFollowCam::TakeZBounds(const BoundsByAspect& bounds) {
    const CameraBounds& fitting = bounds[static_cast<int>(GetAspectRatioType())];
    minZ = fitting.minZ;
    maxZ = fitting.maxZ;
}

void BoundedFollowCam::OnLateUpdate() {
    if (!target) return;
    // Scales the share to the frame's length: 0.125 becomes 0.25 in a frame of a thirtieth of a
    // second.
    const float share = smoothSpeed * Time::Delta() * Time::kFramesPerSecond;
    Vec3 position = Lerp(Object().Position(), target->Position() + initialOffset, share);
    // Clamps the smoothed position and not the goal, so the camera is within the bounds at once,
    // even if it began outside them.
    if (limitX) position.x = glm::clamp(position.x, minX, maxX);
    if (limitZ) position.z = glm::clamp(position.z, minZ, maxZ);
    Object().SetPosition(position);
}

}  // namespace mibbo::rooms
