#include "rooms/portals/portal.h"

#include "rooms/portals/leave_room.h"
#include "rooms/portals/player_return_position.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rooms {

void Portal::Describe(Fields<Portal>& fields) {
    fields("sceneName", &Portal::sceneName).Required();
    fields("sceneSpawnId", &Portal::sceneSpawnId);
    fields("m_TargetPlayerPosition", &Portal::m_TargetPlayerPosition);
    fields("onEntered", &Portal::onEntered);
}
MIBBO_REGISTER(Portal);

bool Portal::IsTouchable() {
    return shell::CommonUtilities::CheckTouchable();
}

void Portal::OnTouch(Vec3) {
    if (!IsTouchable() || IsLeaving()) return;
    const SceneObject* parent = Object().Parent();
    if (parent && (parent->Name() == "pr_kitchen_faucet" || parent->Name() == "pr_carrot"))
        ITouchableExtensions::PlayItemButtonSound();
    // To a game that this build lacks: the click is all, and the next door's arrival stays as it was.
    if (!LeaveFor(sceneName)) return;

    shell::TransitionManager::Instance()->spawnId = sceneSpawnId;
    if (glm::length(m_TargetPlayerPosition.position) >= 1e-5f) {
        // A game's scene has no Mibbo to place, so there the pose is for the way back.
        const bool leadsToRoom = shell::CommonUtilities::IsRoomScene(sceneName);
        PlayerReturnPosition::Store(m_TargetPlayerPosition, leadsToRoom ? sceneName : Object().SceneName());
    }
    onEntered.Emit();
}

}  // namespace mibbo::rooms
