#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::shell {

/// Shows an object whose effects play when it is switched on, from their beginning.
inline void RestartEffect(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace mibbo::shell
