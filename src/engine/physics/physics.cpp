/*
 * Runs the solid physics step and answers ray, sweep and overlap queries against the enabled
 * colliders. The simulation and the contact tracker live from step to step and are cleared at
 * shutdown. Queries bypass both: they go through the collider list, drop what the filter or a
 * cheap bounds test rules out, and only then ask for the exact solid.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/contact_tracker.h"

namespace mibbo {
namespace {

Simulation simulation;
ContactTracker contacts;

void Step() {
    // Bodies move first, so the tracker compares colliders at their new poses.
    const std::vector<Touching> collisions = simulation.Step();
    contacts.Step(std::vector<ColliderBase*>(Collider::All().begin(), Collider::All().end()), collisions);
}

const FrameHook kStep{Phase::Physics, Step};
const FrameHook kShutdown{Phase::Shutdown, [] {
                              simulation.Reset();
                              contacts = {};
                          }};

/// A cheap test against the sphere around the bounds, which spares most shapes from being built at all.
bool PassesNear(const Ray& ray, const Bounds& bounds, float thickness) {
    if (bounds.IsEmpty()) return false;
    // The nearest approach to the center, held at the origin when the center lies behind. The
    // direction must have length 1. A cube of side 2 at (5, 3, 0), seen from the origin along X,
    // is 3 away with a sphere of about 1.73: a thin ray misses, a thickness of 2 passes.
    const float along = std::max(glm::dot(bounds.Center() - ray.origin, ray.direction), 0.f);
    return glm::distance(ray.At(along), bounds.Center()) <= glm::length(bounds.Size()) / 2 + thickness;
}

template <class Cast>
std::vector<RayHit> CastAll(const Ray& ray, float thickness, const QueryFilter& filter, Cast cast) {
    std::vector<RayHit> hits;
    // With a direction of length 1, hit distances and the maximum distance are in world units. A
    // zero direction has nowhere to go and yields no hits.
    const Ray path{ray.origin, Normalized(ray.direction)};
    if (path.direction == Vec3{0}) return hits;
    for (Collider* collider : Collider::All()) {
        if (!collider->Passes(filter) || !PassesNear(path, collider->WorldBounds(), thickness)) continue;
        if (const std::optional<SurfacePoint> hit = cast(*collider->WorldSolid(), path)) {
            hits.push_back({collider, hit->point, hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

// Relies on the hits being sorted by distance already.
std::optional<RayHit> First(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// The probe is taken by value, since it is given its pose here.
std::vector<Ref<Collider>> Overlapping(Solid probe, const Pose& pose, const QueryFilter& filter) {
    probe.pose = pose;
    const Bounds bounds = probe.WorldBounds();
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Collider::All()) {
        if (!collider->Passes(filter) || !collider->WorldBounds().Overlaps(bounds)) continue;
        if (collider->WorldSolid()->Overlaps(probe)) found.emplace_back(collider);
    }
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    // This gathers and sorts every hit before taking one, so it costs no less than asking for all.
    return First(RaycastAll(ray, maxDistance, filter));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return CastAll(ray, 0, filter,
                   [&](const Solid& solid, const Ray& path) { return solid.Raycast(path, maxDistance); });
}

std::optional<RayHit> Physics::SweepBox(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance,
                                        const QueryFilter& filter) {
    Solid box = Solid::Box(halfExtents * 2.f);
    box.pose = {path.origin, rotation};
    // The half diagonal is the radius of a sphere that holds the box at any rotation, so the cheap
    // test cannot drop a real hit: half extents (1, 2, 2) give 3.
    return First(CastAll(path, glm::length(halfExtents), filter, [&](const Solid& solid, const Ray& way) {
        return solid.SweptBy(box, way.direction, maxDistance);
    }));
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                               const QueryFilter& filter) {
    return Overlapping(Solid::Box(halfExtents * 2.f), {center, rotation}, filter);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return Overlapping(Solid::Sphere(radius), {center}, filter);
}

}  // namespace mibbo
