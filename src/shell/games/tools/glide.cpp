/*
 * Moves an object frame by frame, interpolating from a start fixed at the call.
 */
#include "shell/games/tools/glide.h"

#include <algorithm>

#include "engine/core/time.h"

namespace mibbo::shell {

Routine Glide(Ref<SceneObject> object, Vec3 destination, float sharePerSecond) {
    if (!object) co_return;
    const Vec3 start = object->Position();
    for (float share = 0; share < 1;) {
        co_await EndOfFrame{};
        if (!object) co_return;
        // The cap turns 0.9 + 0.2 into 1, so the last step lands on the destination.
        share = std::min(share + Time::Delta() * sharePerSecond, 1.f);
        object->SetPosition(Lerp(start, destination, share));
    }
}

}  // namespace mibbo::shell
