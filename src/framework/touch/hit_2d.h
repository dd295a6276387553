#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/flat/collider_2d.h"

/// What lies under the pointer among the flat colliders, as the main camera sees them.
namespace mibbo::framework::Kx::Hit2d {

/// Whether the frontmost one has this tag or this name.
bool singleHit(std::string_view name);
std::vector<Ref<Collider2D>> GetHitColliders();
/// Nothing between presses.
std::optional<std::vector<Ref<Collider2D>>> GetHitCollidersAllAction();

// These three find something only in the frame of a press.
/// The frontmost one, if it has this tag.
Ref<Collider2D> GetHitCol(std::string_view name);
std::string singleHitObjName();
bool singleHitForAll(std::string_view tag);

}  // namespace mibbo::framework::Kx::Hit2d
