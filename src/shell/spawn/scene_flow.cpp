/*
 * Sends scene changes through the TransitionManager. The spawn key is stored there before the
 * level is requested, so that the room's spawner can find it on arrival.
 */
#include "shell/spawn/scene_flow.h"

#include "shell/transition/transition_manager.h"

namespace mibbo::shell::SceneFlow {

void Go(std::string targetRoom, std::string spawnKey) {
    const auto transition = TransitionManager::Instance();
    if (!transition) return;
    transition->spawnId = std::move(spawnKey);
    transition->LoadLevel(std::move(targetRoom));
}

// The empty key replaces the one from an earlier trip, so SpaceSpawner falls back to the room's
// default point.
void GoDefault(std::string targetRoom) {
    Go(std::move(targetRoom), {});
}

void StartActivity(std::string activityScene) {
    if (const auto transition = TransitionManager::Instance())
        transition->LoadLevel(std::move(activityScene));
}

void EndActivity(std::string returnRoom, std::string returnKey) {
    Go(std::move(returnRoom), std::move(returnKey));
}

}  // namespace mibbo::shell::SceneFlow
