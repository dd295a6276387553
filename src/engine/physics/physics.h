// Questions about the enabled colliders. They see poses and fields as they are now, not as of the last
// physics step. A ray or sweep does not hit a convex collider in which it starts. Hits come nearest first;
// overlaps, and hits that are equally far, in the order in which their colliders were enabled.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace mibbo {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal = kUp;
    float distance = 0;

    SceneObject& Object() const { return collider->Object(); }
};

namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, const QueryFilter& filter = {});
/// One hit for each collider.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, const QueryFilter& filter = {});

/// The first thing that a box meets as its middle travels along `path`.
std::optional<RayHit> SweepBox(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance,
                               const QueryFilter& filter = {});

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                      const QueryFilter& filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

}  // namespace Physics

}  // namespace mibbo
