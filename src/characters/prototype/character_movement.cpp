/*
 * Moves a capsule by the first finger's drag or by the arrow keys. Both ways work out a level
 * velocity and pass it to Move, which adds the vertical speed and measures how far the capsule
 * really went. PlayerAnimator reads that measured speed and currentTouchPhase.
 */
#include "characters/prototype/character_movement.h"

#include "characters/prototype/touch_to_move.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace mibbo::characters {

MIBBO_REGISTER(CharacterMovement);

void CharacterMovement::Describe(Fields<CharacterMovement>& fields) {
    fields("controller", &CharacterMovement::controller).Required();
    fields("cam", &CharacterMovement::cam);
    fields("speed", &CharacterMovement::speed);
    fields("turnSmoothTime", &CharacterMovement::turnSmoothTime);
    fields("playerCanControlCharacter", &CharacterMovement::playerCanControlCharacter);
    fields("maxSens_x", &CharacterMovement::maxSens_x);
    fields("maxSens_y", &CharacterMovement::maxSens_y);
    fields("gravity", &CharacterMovement::gravity);
    fields("petSpeed", &CharacterMovement::petSpeed);
}

void CharacterMovement::OnLateUpdate() {
    if (!playerCanControlCharacter || Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) initPos = touch.position;
    if (touch.phase == TouchPhase::Moved) {
        currentTouchPhase = TouchPhase::Moved;
        // Drops the agent's path, so that the agent and the drag do not both move the character.
        if (const auto walker = Object().Get<TouchToMove>()) walker->StopAgent();
    }
    if (touch.IsOver()) currentTouchPhase = TouchPhase::Ended;

    // Screen y becomes world z. A drag from (100, 100) to (130, 140) gives (30, 0, 40), normalised
    // to (0.6, 0, 0.8), and at a petSpeed of 5 a velocity of (3, 0, 4).
    const Vec3 direction = Normalized(Vec3{touch.position.x - initPos.x, 0, touch.position.y - initPos.y});
    if (direction != Vec3{0}) Object().SetRotation(LookRotation(direction));
    Move(direction * petSpeed);
}

void CharacterMovement::MoveByKeyboard() {
    const Vec2 keys = Input::KeyDirection();
    Vec3 velocity{0};
    if (keys != Vec2{0}) {
        // With x as the first argument the angle is measured from forward: up gives 0 degrees and
        // right gives 90. Adding the camera's yaw makes it relative to the view.
        const float heading = glm::degrees(std::atan2(keys.x, keys.y)) + cam->Euler().y;
        const float now = Object().Euler().y;
        // Aims at the current angle plus the shortest difference. From 350 towards 10 the target
        // is 370, a turn of 20 degrees and not 340 back.
        const float turned = SmoothDamp(now, now + DeltaAngle(now, heading), turnSmoothVelocity,
                                        turnSmoothTime, Time::Delta());
        Object().SetEuler({0, turned, 0});
        velocity = AngleAxis(heading, kUp) * kForward * speed;
    }
    Log::Info("controller.isGrounded{}", controller->IsGrounded());
    Move(velocity);
}

void CharacterMovement::Move(Vec3 velocity) {
    constexpr float kGroundReach = 1.1f;
    constexpr float kGroundedSinkSpeed = -10;
    // The speed below is divided by the frame time, which is zero while time stands still.
    if (Time::Delta() == 0) return;

    const Vec3 before = Object().Position();
    const bool grounded = controller->IsGrounded() || Physics::Raycast({before, -kUp}, kGroundReach);
    vSpeed = grounded ? kGroundedSinkSpeed : vSpeed - gravity * Time::Delta();
    controller->Move(Vec3{velocity.x, vSpeed, velocity.z} * Time::Delta());
    // Taken from the real displacement without its height, so a capsule pushing against a wall
    // reports almost no speed.
    currentSpeed = glm::length((Object().Position() - before) * Vec3{1, 0, 1}) / Time::Delta();
}

}  // namespace mibbo::characters
