#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mibbo {
class CharacterController;
}

namespace mibbo::characters {

/// Moves a capsule, under gravity, the way that a finger has been dragged.
class CharacterMovement final : public Component {
public:
    static void Describe(Fields<CharacterMovement>& fields);

    /// One frame of steering by the arrow keys, relative to `cam`.
    void MoveByKeyboard();
    /// Of the last move, in units a second, level with the ground.
    float CurrentSpeed() const { return currentSpeed; }

    bool playerCanControlCharacter = true;
    float speed = 6;
    /// The speeds of the camera rig's axes, which a pause menu gives back to it.
    float maxSens_x = 450;
    float maxSens_y = 2;
    TouchPhase currentTouchPhase = TouchPhase::Began;

private:
    void OnLateUpdate() override;
    void Move(Vec3 velocity);

    Ref<CharacterController> controller;
    Ref<SceneObject> cam;
    float turnSmoothTime = 0.1f;
    float gravity = 9.81f;
    float petSpeed = 5;

    float turnSmoothVelocity = 0;
    float vSpeed = 0;
    float currentSpeed = 0;
    Vec2 initPos{0};
};

}  // namespace mibbo::characters
