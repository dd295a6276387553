#pragma once

// The two shapes of the event "prop_touch".

#include <string>

#include "engine/scene/scene_object.h"

namespace mibbo::rooms {

/// The scene's name up to its first "_", in lower case: "livingroom".
std::string CurrentRoomName();

/// "scene_name", and "prop_type" in lower case.
void LogPropTouch(const SceneObject& prop);
/// "scene", and "prop_type" as the object is named.
void LogObjectTouch(const SceneObject& prop);

}  // namespace mibbo::rooms
