/*
 * Walks by touch only when no joystick controller shares the object, which OnCreate looks up once.
 * Its other task is to hide the character during a prop's routine, using the base class's first
 * half of the teleport and its own ending.
 */
#include "characters/movement/player_movement.h"

#include "characters/movement/player_movement_joystick.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"

namespace mibbo::characters {

MIBBO_REGISTER(PlayerMovement);

void PlayerMovement::OnCreate() {
    TouchWalker::OnCreate();
    joystickMove = Object().Get<PlayerMovementJoystick>();
}

void PlayerMovement::OnUpdate() {
    if (!joystickMove) TouchWalker::OnUpdate();
}

void PlayerMovement::PlayerPosition() {
    if (Scenes::CurrentName() != "HallWay_Space_Scene") PlaceAtSpawnPortal();
}

Routine PlayerMovement::TeleportAndHiddenCharacter(Vec3 position, Quat rotation,
                                                   TeleportParticleData particleData,
                                                   std::function<Routine()> interactionRoutine) {
    StandStill();
    if (IsNear(position)) {
        // A near pose is taken without the show, but the model is still hidden below.
        Object().SetPose(position, rotation);
    } else {
        co_await VanishTo(position, rotation);
        if (playerVFX) playerVFX->PlayTeleportOut(particleData);
    }

    anim->Object().SetActive(false);
    if (interactionRoutine) co_await StartRoutine(interactionRoutine());
    anim->Object().SetActive(true);
    // Ends the hold begun by StandStill, and is reached only once the prop's routine has finished.
    EnableAgent(true);
}

}  // namespace mibbo::characters
