#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::shell {

/// Carries `object` in a straight line from where it is to `destination`, covering `sharePerSecond` of the
/// way each second, so that a long way and a short one both take 1 / `sharePerSecond` seconds. It steps once
/// a frame, after the frame is drawn, and ends early if the object goes. Await it, or start it and keep the
/// handle to stop it; glides started over each other each set the place they reach.
Routine Glide(Ref<SceneObject> object, Vec3 destination, float sharePerSecond);

}  // namespace mibbo::shell
