#pragma once

#include <string>
#include <vector>

#include "engine/assets/model.h"

namespace mibbo::bake::shapes {

/// Binary glTF, as `Model::FromGlb` reads it. Coordinates stay the engine's, so other programs show
/// the model mirrored. Each mesh may belong to one node only.
std::string WriteGlb(const std::vector<ModelNode>& nodes);

}  // namespace mibbo::bake::shapes
