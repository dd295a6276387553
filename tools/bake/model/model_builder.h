#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/model/language/expression.h"
#include "bake/model/language/script.h"
#include "bake/model/lump_mesher.h"
#include "engine/assets/model.h"

namespace mibbo::bake::shapes {

/// What a build needs to know of the rest of the content. Called on the building thread only.
struct Surroundings {
    ColorFinder findColor;
    /// The full key of the picture that a statement names.
    std::function<std::string(const std::string& reference, const Statement& where)> resolvePicture;
};

struct BuiltModel {
    std::vector<ModelNode> nodes;
    /// By the line that is to blame for them: a `place`, or else a lump.
    std::map<const Statement*, std::size_t> triangles;
};

/// Runs, meshes, lights and skins a model. The same text always gives the same numbers.
BuiltModel BuildModel(const Library& library, const Statement& model, const Surroundings& surroundings,
                      LumpMesher& mesher);

}  // namespace mibbo::bake::shapes
