/*
 * Sets or animates an object's scale along one axis. Each write reads the current scale again and
 * replaces one component, so tweens on different axes of an object don't undo each other.
 */
#pragma once

// For things that unfold along one axis.

#include "engine/animation/tweens.h"

namespace mibbo::framework {

inline void SetAxisScale(SceneObject& object, Tweens::Axis axis, float value) {
    Vec3 scale = object.LocalScale();
    scale[static_cast<int>(axis)] = value;
    object.SetLocalScale(scale);
}

inline Tween ScaleAxis(Ref<SceneObject> object, Tweens::Axis axis, float to, float seconds) {
    return Tweens::To(
        object, [=] { return object->LocalScale()[static_cast<int>(axis)]; },
        [=](float value) { SetAxisScale(*object, axis, value); }, to, seconds);
}

}  // namespace mibbo::framework
