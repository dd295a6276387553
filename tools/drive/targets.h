#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace mibbo::drive {

/// Something that a touch would reach now. In pixels from the bottom left of the screen.
struct Target {
    Ref<SceneObject> object;
    /// A point where a real touch reaches it: its middle, or as near to that as is uncovered.
    Vec2 point;
    Vec2 size;
    bool inInterface;
};

std::vector<Target> FindTargets();

/// "X,Y" from the top left of the window, or an active object. Throws CommandError if no touch reaches it.
Vec2 PointToTouch(const std::string& target);
/// The same for where a drag leads, which need not take touches itself.
Vec2 PointToMoveTo(const std::string& target);

/// Between the engine's pixels and those of commands and pictures.
Vec2 ToWindowPoint(Vec2 screenPoint);

}  // namespace mibbo::drive
