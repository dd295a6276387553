#pragma once

#include "engine/core/math.h"

namespace mibbo {

class SceneObject;

/// A box, in the object's own space, around the meshes (at rest) and sprites at and below it.
/// Parts that are switched off are left out. Empty when there are none.
Bounds ShownBounds(const SceneObject& object);

}  // namespace mibbo
