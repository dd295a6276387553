#pragma once

#include <optional>

#include "engine/core/math.h"

namespace mibbo::rooms {

/// The point of a collider that lies under the pointer, as the main camera sees it.
std::optional<Vec3> PointUnderPointer();

/// Faces from one point towards another without tilting. No turn when one is right above the other.
Quat LevelHeading(Vec3 from, Vec3 to);

}  // namespace mibbo::rooms
