/*
 * Slides an object to a target's position by interpolating over time. One handle holds the slide,
 * so starting another stops the first, whose callback then does not run.
 */
#include "games/cooking/object_move.h"

#include "games/cooking/collider_data.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(ObjectMove);
MIBBO_REGISTER(ColliderData);

void ObjectMove::Move(Ref<SceneObject> target, float seconds, std::function<void()> done) {
    moving.Stop();
    moving = StartRoutine(MoveRoutine(std::move(target), seconds, std::move(done)));
}

Routine ObjectMove::MoveRoutine(Ref<SceneObject> target, float seconds, std::function<void()> done) {
    const Vec3 start = Object().Position();
    const Vec3 end = target->Position();
    // A duration of 0 or less skips the loop, and the object jumps to the end in the same step.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        Object().SetPosition(glm::mix(start, end, Clamp01(elapsed / seconds)));
        co_await NextFrame{};
    }
    // The loop leaves off before the full share is reached, so the exact end is set here.
    Object().SetPosition(end);
    if (done) done();
}

}  // namespace mibbo::games::cooking
