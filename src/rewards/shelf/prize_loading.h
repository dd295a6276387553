#pragma once

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace mibbo::rewards {

/// Loads a prize and makes it under `stand`, where a preview's camera sees it. Absent if it does not load.
/// Stop the routine that waits for this, and nothing is made.
Task<Ref<SceneObject>> PlacePrize(std::string nameKey, Ref<SceneObject> stand);

}  // namespace mibbo::rewards
