#pragma once

// Scene changes that say where the character is to arrive. Without a TransitionManager they do nothing.

#include <string>

namespace mibbo::shell::SceneFlow {

void Go(std::string targetRoom, std::string spawnKey);
void GoDefault(std::string targetRoom);
/// Leaves the spawn key as it is.
void StartActivity(std::string activityScene);
void EndActivity(std::string returnRoom, std::string returnKey = {});

}  // namespace mibbo::shell::SceneFlow
