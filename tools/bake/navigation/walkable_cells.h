#pragma once

#include <memory>

#include "bake/navigation/floor_plan.h"
#include "engine/navigation/walkable_mesh.h"

namespace mibbo::bake {

/// Finds the cells on which a walker fits. It has no tiles when there are none.
std::shared_ptr<WalkableMesh> FindWalkableCells(const FloorPlan& plan);

}  // namespace mibbo::bake
