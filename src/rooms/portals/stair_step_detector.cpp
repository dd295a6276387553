/*
 * Starts a scene change the first time the player enters the area, and leaves the test for who he
 * is to a virtual method.
 */
#include "rooms/portals/stair_step_detector.h"

#include "characters/movement/player_movement.h"
#include "rooms/portals/leave_room.h"

namespace mibbo::rooms {

void StairStepDetector::Describe(Fields<StairStepDetector>& fields) {
    fields("isSelect", &StairStepDetector::isSelect);
    fields("sceneName", &StairStepDetector::sceneName);
}
MIBBO_REGISTER(StairStepDetector);
// Both classes have the same short name, so this one needs a registered name of its own.
MIBBO_REGISTER_AS(StairTrigger::StairStepDetector, "StairTrigger");

bool StairStepDetector::IsMibbo(const SceneObject& object) const {
    return object.Find<characters::PlayerMovement>();
}

void StairStepDetector::OnTriggerEnter(Collider& other) {
    if (isSelect || !IsMibbo(other.Object())) return;
    isSelect = true;
    LeaveFor(sceneName);
}

}  // namespace mibbo::rooms
