/*
 * Finds the point under the pointer and the level heading between two points, for the water
 * effects.
 */
#include "rooms/water/water_aim.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace mibbo::rooms {

std::optional<Vec3> PointUnderPointer() {
    const auto camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto hit = Physics::Raycast(camera->ScreenToRay(Input::PointerPosition()));
    return hit ? std::optional(hit->point) : std::nullopt;
}

Quat LevelHeading(Vec3 from, Vec3 to) {
    // Height is dropped before normalizing, so a target's height does not change the heading.
    return LookRotation(Normalized(Vec3(to.x - from.x, 0, to.z - from.z)));
}

}  // namespace mibbo::rooms
