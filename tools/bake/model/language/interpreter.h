#pragma once

#include <string_view>

#include "bake/model/design.h"
#include "bake/model/language/expression.h"
#include "bake/model/language/script.h"

namespace mibbo::bake::shapes {

/// Runs a model's statements. The variable of the morph called `morph` is 1, and all the others are 0.
/// Throws a `Refusal` at the first mistake.
Design RunModel(const Library& library, const Statement& model, const ColorFinder& findColor,
                std::string_view morph = {});

}  // namespace mibbo::bake::shapes
