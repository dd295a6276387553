#include "rooms/cameras/kuri_camera_follower.h"

namespace mibbo::rooms {

void KuriCameraFollower::Describe(Fields<KuriCameraFollower>& fields) {
    fields("target", &KuriCameraFollower::target);
    fields("offset", &KuriCameraFollower::offset);
    fields("followSpeed", &KuriCameraFollower::followSpeed);
    fields("isFollowing", &KuriCameraFollower::isFollowing);
    fields.Call("StartFollowing", &KuriCameraFollower::StartFollowing);
    fields.Call("StopFollowing", &KuriCameraFollower::StopFollowing);
}
MIBBO_REGISTER(KuriCameraFollower);

void KuriCameraFollower::OnStart() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
}

void KuriCameraFollower::StopFollowing() {
    isFollowing = false;
    Object().SetPose(initialPosition, initialRotation);
}

void KuriCameraFollower::OnLateUpdate() {
    if (!isFollowing || !target) return;
    const float share = followSpeed * Time::Delta();
    const Vec3 position = Lerp(Object().Position(), target->Position() + offset, share);
    const Quat facing = LookRotation(target->Position() + kUp - position);
    Object().SetPose(position, Slerp(Object().Rotation(), facing, share));
}

}  // namespace mibbo::rooms
