#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
}

namespace mibbo::rooms {

class KuriCameraFollower;
class ViewportBoundaryLimiter;

/// Kuri, the wind-up duckling. A lap goes ahead, to the left, and straight home. However long the frames are,
/// every lap ends exactly where it began.
class KuriMovingController final : public Component {
public:
    enum class RunState { Idle, RunningForward, RunningLeft, Returning };

    static void Describe(Fields<KuriMovingController>& fields);

    bool IsBusy() const { return currentState != RunState::Idle; }
    /// During a run, it starts afresh from where he is.
    void TriggerRun();

    Vec3 desiredScale{0.6f};  ///< While he runs.
    Ref<SceneObject> fingerGuide;
    float runSpeed = 2;
    int maxRepeat = 2;
    Ref<KuriCameraFollower> kuriCameraFollower;
    Ref<ViewportBoundaryLimiter> limiter;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Enter(RunState state);
    void FinishLap();
    void Rest();
    void LimitMibbo(bool on) const;

    Ref<Animator> animator;
    Vec3 startPosition{0};
    Vec3 startForward = kForward;
    Vec3 returnDirection{0};
    RunState currentState = RunState::Idle;
    float timer = 0;  ///< Seconds in the current state.
    int repeatCount = 0;
};

}  // namespace mibbo::rooms
