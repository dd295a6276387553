#pragma once

// Shows the camera's picture behind everything else, filling the view without stretching, and gives the
// view's camera the picture's lens, so that what is placed on a tracked face sits on the face in the
// picture. It goes on an image of a canvas in camera mode, far behind what is laid over it; the front
// camera shows as a mirror.

#include "engine/ar/ar_camera_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace mibbo {

class ArCameraBackground final : public Component {
public:
    static void Describe(Fields<ArCameraBackground>& fields);

    /// The vertical field of view that shows a picture through `lens` filling a view of `viewAspect`
    /// (width over height), cropped along one side.
    static float FieldOfView(const CameraLens& lens, float viewAspect);

    /// The first in the scene when not set.
    Ref<ArCameraManager> cameraManager;
    /// Given the picture's lens; the main camera when not set.
    Ref<Camera> view;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
};

}  // namespace mibbo
