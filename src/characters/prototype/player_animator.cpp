/*
 * Sets the animator's "Speed" every frame, from the agent while it moves and otherwise from the
 * capsule's drag. The agent wins when both move.
 */
#include "characters/prototype/player_animator.h"

#include "characters/prototype/character_movement.h"
#include "engine/animation/animator.h"
#include "engine/navigation/walk_agent.h"

namespace mibbo::characters {

MIBBO_REGISTER(PlayerAnimator);

void PlayerAnimator::Describe(Fields<PlayerAnimator>& fields) {
    fields("anim", &PlayerAnimator::anim).Required();
    fields("_agent", &PlayerAnimator::_agent).Required();
    fields("charMovement", &PlayerAnimator::charMovement).Required();
    fields.Call("setTrigger", &PlayerAnimator::setTrigger);
}

void PlayerAnimator::setTrigger(std::string_view name) {
    anim->SetTrigger(name);
}

void PlayerAnimator::OnUpdate() {
    const float squaredSpeed = glm::dot(_agent->Velocity(), _agent->Velocity());
    // The threshold is squared too: 0.01 stands for 0.1 units a second.
    if (squaredSpeed > 0.01f) return anim->SetFloat("Speed", squaredSpeed / charMovement->speed);

    const bool dragged = charMovement->currentTouchPhase == TouchPhase::Moved;
    anim->SetFloat("Speed", dragged ? charMovement->CurrentSpeed() / charMovement->speed : 0);
    // Reached only while the agent is still: puts the animated model back on its parent's origin.
    anim->Object().SetLocalPosition(Vec3{0});
}

}  // namespace mibbo::characters
