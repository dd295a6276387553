#pragma once

// Cameras that follow at an offset, with no bounds, and never turn.

#include "engine/scene/component.h"

namespace mibbo::rooms {

/// Comes in front of whatever would hide its target.
class CameraCollisionFollow final : public Component {
public:
    static void Describe(Fields<CameraCollisionFollow>& fields);

    Ref<SceneObject> target;
    Vec3 offset{0, 4, -7};
    float followSpeed = 5;
    LayerMask collisionMask = LayerMask::None();
    float safeDistance = 0.5f;

private:
    void OnLateUpdate() override;
};

class SimpleCameraFollow final : public Component {
public:
    static void Describe(Fields<SimpleCameraFollow>& fields);

    Ref<SceneObject> target;
    Vec3 offset{0, 5, -7};
    float smoothSpeed = 0.125f;  ///< The share of the way that it goes each frame, whatever the time scale.

private:
    void OnLateUpdate() override;
};

/// For debugging: logs its target's position every frame.
class FixedAngleCameraFollow final : public Component {
public:
    static void Describe(Fields<FixedAngleCameraFollow>& fields);

    Ref<SceneObject> target;
    Vec3 offset{0, 3, -5};
    float followSpeed = 5;

private:
    void OnLateUpdate() override;
};

}  // namespace mibbo::rooms
