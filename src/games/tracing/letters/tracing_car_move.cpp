/*
 * Drives an object along a list of points in a routine that starts with the component, giving each
 * stretch the same time. Every frame it interpolates the position at a fixed height and turns the
 * object towards the end of the stretch, rolled by that point's tilt.
 */
#include "games/tracing/letters/tracing_car_move.h"

#include <algorithm>

namespace mibbo::games::letters {

MIBBO_REGISTER(CarPointCtrl);
MIBBO_REGISTER(TracingCarMove);

void CarPointCtrl::Describe(Fields<CarPointCtrl>& fields) {
    fields("tiltAngle", &CarPointCtrl::tiltAngle);
}

void TracingCarMove::Describe(Fields<TracingCarMove>& fields) {
    fields("speed", &TracingCarMove::speed);
    fields("pathPoints", &TracingCarMove::pathPoints);
    fields("height", &TracingCarMove::height);
}

Routine TracingCarMove::MoveAlongPoints(float secondsPerSegment) {
    SceneObject& car = Object();
    const auto onPath = [&](Vec3 at) { return Vec3{at.x, at.y, height}; };
    // Index 0 is not driven to: the first stretch runs from wherever the car stands to the second
    // point, so four points give three stretches.
    for (std::size_t at = 1; at < pathPoints.size(); ++at) {
        const Ref<CarPointCtrl> point = pathPoints[at];
        // An empty entry takes no time; the next stretch starts from the last point reached.
        if (!point) continue;
        const Vec3 from = car.LocalPosition();
        // The car is placed in its parent's space, so the point's world position is converted to
        // it.
        const Vec3 to = onPath(car.Parent() ? car.Parent()->ToLocal(point->Object().Position())
                                            : point->Object().Position());
        for (float elapsed = 0; elapsed < secondsPerSegment; elapsed += Time::Delta()) {
            const float share = secondsPerSegment > 0 ? std::clamp(elapsed / secondsPerSegment, 0.f, 1.f) : 1;
            car.SetLocalPosition(onPath(glm::mix(from, to, share)));
            Vec3 heading = to - car.LocalPosition();
            heading.z = 0;
            // Too close to the end, the direction can't be normalised reliably, so the last
            // rotation stays.
            if (glm::length(heading) > 1e-4f) {
                // Forward along the road, the roof towards the viewer, leaning into the turn.
                const Quat look = LookRotation(glm::normalize(heading), Vec3{0, 0, -1});
                car.SetLocalRotation(look * glm::angleAxis(glm::radians(point->tiltAngle), Vec3{0, 0, 1}));
            }
            co_await NextFrame{};
        }
        // The loop ends before a share of 1 is drawn, so the exact end is set here. With zero
        // seconds per segment the loop is skipped and the car jumps from point to point.
        car.SetLocalPosition(to);
    }
}

}  // namespace mibbo::games::letters
