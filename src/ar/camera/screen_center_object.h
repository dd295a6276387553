#pragma once

// Keeps its object a little way in front of a camera, turned to face it: for what should stay in view
// whatever the face does, as a blink's twinkle.

#include "engine/render/camera.h"

namespace mibbo::ar::camera {

class ScreenCenterObject final : public Component {
public:
    static void Describe(Fields<ScreenCenterObject>& fields);

    /// The main camera's when not set, kept once found.
    Ref<SceneObject> arCamera;
    float distanceFromCamera = 1.5f;
    /// In the camera's own axes.
    Vec3 positionOffset{0};
    /// Degrees, about the object's own axes after it has turned to the camera.
    Vec3 rotationOffset{0};

private:
    void OnLateUpdate() override;
};

}  // namespace mibbo::ar::camera
