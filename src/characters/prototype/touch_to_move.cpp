/*
 * Sends the agent to the ground under each new first touch and turns the object towards the way it
 * is moving. A foot marker plays at the goal.
 */
#include "characters/prototype/touch_to_move.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/walk_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace mibbo::characters {

MIBBO_REGISTER(TouchToMove);

void TouchToMove::Describe(Fields<TouchToMove>& fields) {
    fields("groundLayer", &TouchToMove::groundLayer);
    fields("rotationSpeed", &TouchToMove::rotationSpeed);
    fields("foot", &TouchToMove::foot).Required();
}

void TouchToMove::OnStart() {
    agent = Object().Get<WalkAgent>();
    // Detached, so that the marker stays at the goal while the character walks.
    foot->Object().SetParent(nullptr);
}

void TouchToMove::OnUpdate() {
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        WalkTo(Input::GetTouch(0).position);

    const Vec3 velocity = agent->Velocity();
    // Below 0.1 units a second the facing is kept, as so small a velocity gives no steady heading.
    if (glm::dot(velocity, velocity) <= 0.01f) return;
    // Covers a share of the remaining turn: at a speed of 10 and a frame of 0.02 seconds, a fifth.
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(velocity), rotationSpeed * Time::Delta()));
}

void TouchToMove::StopAgent() const {
    agent->ResetPath();
}

void TouchToMove::WalkTo(Vec2 screenPoint) const {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenToRay(screenPoint), kInfinity, {.layers = groundLayer});
    if (!hit) return;
    StopAgent();
    agent->SetDestination(hit->point);
    // Lifted a little, so that the marker does not lie in the ground surface.
    foot->Object().SetPosition(hit->point + kUp * 0.1f);
    foot->Object().SetActive(true);
    foot->Restart();
}

}  // namespace mibbo::characters
