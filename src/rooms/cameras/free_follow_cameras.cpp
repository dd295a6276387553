#include "rooms/cameras/free_follow_cameras.h"

#include "engine/physics/physics.h"

namespace mibbo::rooms {

void CameraCollisionFollow::Describe(Fields<CameraCollisionFollow>& fields) {
    fields("target", &CameraCollisionFollow::target);
    fields("offset", &CameraCollisionFollow::offset);
    fields("followSpeed", &CameraCollisionFollow::followSpeed);
    fields("collisionMask", &CameraCollisionFollow::collisionMask);
    fields("safeDistance", &CameraCollisionFollow::safeDistance);
}
MIBBO_REGISTER(CameraCollisionFollow);

void CameraCollisionFollow::OnLateUpdate() {
    constexpr float kLeastDistance = 0.1f;
    if (!target) return;
    const Ray outward{target->Position(), Normalized(offset)};
    const std::optional<RayHit> hit =
        Physics::Raycast(outward, glm::length(offset), {.layers = collisionMask});
    const Vec3 goal =
        hit ? outward.At(std::max(hit->distance - safeDistance, kLeastDistance)) : outward.origin + offset;
    Object().SetPosition(Lerp(Object().Position(), goal, followSpeed * Time::Delta()));
}

void SimpleCameraFollow::Describe(Fields<SimpleCameraFollow>& fields) {
    fields("target", &SimpleCameraFollow::target);
    fields("offset", &SimpleCameraFollow::offset);
    fields("smoothSpeed", &SimpleCameraFollow::smoothSpeed);
}
MIBBO_REGISTER(SimpleCameraFollow);

void SimpleCameraFollow::OnLateUpdate() {
    if (target) Object().SetPosition(Lerp(Object().Position(), target->Position() + offset, smoothSpeed));
}

void FixedAngleCameraFollow::Describe(Fields<FixedAngleCameraFollow>& fields) {
    fields("target", &FixedAngleCameraFollow::target);
    fields("offset", &FixedAngleCameraFollow::offset);
    fields("followSpeed", &FixedAngleCameraFollow::followSpeed);
}
MIBBO_REGISTER(FixedAngleCameraFollow);

void FixedAngleCameraFollow::OnLateUpdate() {
    if (!target) return;
    const Vec3 at = target->Position();
    Log::Info("Camera following: ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    Object().SetPosition(Lerp(Object().Position(), at + offset, followSpeed * Time::Delta()));
}

}  // namespace mibbo::rooms
