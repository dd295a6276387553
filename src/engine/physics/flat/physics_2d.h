// Questions about the enabled flat colliders, as they are now. Answers come front first: by rising Z, and
// at equal Z the one enabled last, as that is usually the one drawn on top.
#pragma once

#include <vector>

#include "engine/physics/flat/collider_2d.h"

namespace mibbo::Physics2D {

std::vector<Ref<Collider2D>> OverlapPoint(Vec2 worldPoint, const QueryFilter& filter = {});
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
/// Those that a ray through the world pierces, each at its own object's Z.
std::vector<Ref<Collider2D>> AlongRay(const Ray& ray, const QueryFilter& filter = {});

}  // namespace mibbo::Physics2D
