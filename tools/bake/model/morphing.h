// Blend shapes: a model is run again with one variable changed, and its vertices follow.
#pragma once

#include <vector>

#include "bake/model/design.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

bool HaveSameShape(const Lump& rest, const Lump& changed);

/// Where the vertices of `rest` are on `changed`. Both sets are in the model's space.
std::vector<Vertex> Follow(const Surface& surface, const Lump& rest, const Lump& changed);

}  // namespace mibbo::bake::shapes
