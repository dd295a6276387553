/*
 * Sets the object's pose afresh in each late update from the camera's position and rotation, with
 * the two offsets added.
 */
#include "ar/camera/screen_center_object.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(ScreenCenterObject);

void ScreenCenterObject::Describe(Fields<ScreenCenterObject>& fields) {
    fields("arCamera", &ScreenCenterObject::arCamera);
    fields("distanceFromCamera", &ScreenCenterObject::distanceFromCamera);
    fields("positionOffset", &ScreenCenterObject::positionOffset);
    fields("rotationOffset", &ScreenCenterObject::rotationOffset);
}

void ScreenCenterObject::OnLateUpdate() {
    if (!arCamera) {
        // Tried again on each update until a main camera turns up.
        if (const Ref<Camera> main = Camera::Main()) arCamera = &main->Object();
    }
    if (!arCamera) return;
    const SceneObject& camera = *arCamera;
    // The offset turns with the camera: (0, 0.2, 0) moves the object 0.2 along the camera's own
    // up, even when it is tilted.
    const Vec3 position =
        camera.Position() + camera.Forward() * distanceFromCamera + camera.Rotation() * positionOffset;
    // Its front, -z as things are made, towards the camera.
    const Quat facing = LookRotation(camera.Forward(), camera.Up());
    Object().SetPose(position, glm::normalize(facing * FromEuler(rotationOffset)));
}

}  // namespace mibbo::ar::camera
