#pragma once

#include <functional>

#include "bake/sound/wave.h"
#include "engine/core/json.h"

namespace mibbo::bake {

/// Gives the recipe that a `use` names, or refuses it.
using RecipeFinder = std::function<const Json&(const Json& reference)>;

/// Makes the effect that a recipe describes (content/docs/sound.md): mono, not yet levelled.
Wave CookRecipe(const Json& recipe, const RecipeFinder& findRecipe);

}  // namespace mibbo::bake
