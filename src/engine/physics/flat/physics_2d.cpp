/*
 * Runs the flat physics step and answers queries by testing the enabled flat colliders one by one.
 * The step moves the bodies first and then gives the tracker the collisions, while queries read
 * outlines directly and need no step before them.
 */
#include "engine/physics/flat/physics_2d.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/physics/flat/simulation_2d.h"

namespace mibbo {
namespace {

ContactTracker contacts;

void Step() {
    const std::vector<Touching> collisions = StepBodies2D();
    // A vector of derived pointers cannot be viewed as a span of base pointers, hence the copy.
    contacts.Step(std::vector<ColliderBase*>(Collider2D::All().begin(), Collider2D::All().end()), collisions);
}

const FrameHook kStep{Phase::Physics, Step, 1};
const FrameHook kShutdown{Phase::Shutdown, [] { contacts = {}; }};

template <class Test>
std::vector<Ref<Collider2D>> FrontFirst(const QueryFilter& filter, Test test) {
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : Collider2D::All()) {
        if (collider->Passes(filter) && test(*collider)) found.emplace_back(collider);
    }
    // Reversing before a stable sort puts the later one first at equal Z: A at 0, B at 1 and C at
    // 0 come out as C, A, B.
    std::ranges::reverse(found);
    std::ranges::stable_sort(found, {},
                             [](const Ref<Collider2D>& hit) { return hit->Object().Position().z; });
    return found;
}

}  // namespace

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(Vec2 worldPoint, const QueryFilter& filter) {
    return OverlapCircle(worldPoint, 0, filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    return FrontFirst(filter, [&](const Collider2D& collider) {
        return collider.WorldOutline().DistanceTo(center) <= radius;
    });
}

std::vector<Ref<Collider2D>> Physics2D::AlongRay(const Ray& ray, const QueryFilter& filter) {
    return FrontFirst(filter, [&](const Collider2D& collider) {
        // Each collider is tested where the ray meets its own Z plane; without such a meeting it
        // is left out.
        const auto distance = ray.DistanceToPlane(collider.Object().Position(), kForward);
        return distance && collider.Contains(Vec2(ray.At(*distance)));
    });
}

}  // namespace mibbo
