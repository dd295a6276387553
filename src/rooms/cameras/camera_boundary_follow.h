#pragma once

#include "engine/render/camera.h"

namespace mibbo::rooms {

/// The camera of a wide room: follows its target at a fixed angle, within ranges of X and Z.
class CameraBoundaryFollow final : public Component {
public:
    static constexpr float kHighestOffset = 4.5f;

    static void Describe(Fields<CameraBoundaryFollow>& fields);

    // Setting an offset also releases a frozen camera.
    void SetOffsetX(float value);
    void SetOffsetY(float value);
    void SetOffsetZ(float value);
    void SetFOV(float degrees);
    void SetRotationX(float degrees) { cameraRotationOffset.x = degrees; }

    bool freezeCameraFollow = false;
    Ref<SceneObject> target;
    Ref<Camera> targetCamera;
    Vec3 charcterOffset{0, 4, -7};
    Vec3 cameraRotationOffset{0};
    float followSpeed = 5;
    Vec2 limitLeftRightRange{-10, 10};  ///< The least and the greatest X.
    Vec2 limitUpAndDownRange{-15, -5};  ///< The same of Z.

private:
    void OnLateUpdate() override;
};

}  // namespace mibbo::rooms
