#pragma once

#include "engine/scene/component.h"

namespace mibbo::rooms {

/// Chases a running figure, turning to keep it in view.
class KuriCameraFollower final : public Component {
public:
    static void Describe(Fields<KuriCameraFollower>& fields);

    void StartFollowing() { isFollowing = true; }
    /// Jumps back to the pose with which the scene started.
    void StopFollowing();

    Ref<SceneObject> target;
    Vec3 offset{0, 3, -5};
    float followSpeed = 3;
    bool isFollowing = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec3 initialPosition{0};
    Quat initialRotation = kNoRotation;
};

}  // namespace mibbo::rooms
