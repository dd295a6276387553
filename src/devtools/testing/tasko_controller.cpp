#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mibbo::devtools {

/// Walks a character with the arrow keys alone, along the world's axes, for trying characters and rooms
/// without touches. Up is towards -X and right towards +Z.
class TaskoController final : public Component {
public:
    static void Describe(Fields<TaskoController>& fields) {
        fields("moveSpeed", &TaskoController::moveSpeed);
        fields("animator", &TaskoController::animator).Required();
    }

private:
    static constexpr float kTurnRate = 10;  ///< The share of the way to the new heading turned each second.

    void OnUpdate() override {
        Vec3 direction{0};
        if (Input::KeyHeld("up")) direction += Vec3{-1, 0, 0};
        if (Input::KeyHeld("down")) direction += Vec3{1, 0, 0};
        if (Input::KeyHeld("left")) direction += Vec3{0, 0, -1};
        if (Input::KeyHeld("right")) direction += Vec3{0, 0, 1};

        const bool walking = glm::dot(direction, direction) >= 1e-10f;
        if (walking) {
            const Vec3 heading = Normalized(direction);
            Object().SetPosition(Object().Position() + heading * moveSpeed * Time::Delta());
            const Vec3 forward = Lerp(Object().Forward(), heading, Clamp01(Time::Delta() * kTurnRate));
            Object().SetRotation(LookRotation(forward));
        }
        animator->SetBool("isWalking", walking);
        animator->speed = 1;
    }

    float moveSpeed = 2;
    Ref<Animator> animator;
};

MIBBO_REGISTER(TaskoController);

}  // namespace mibbo::devtools
