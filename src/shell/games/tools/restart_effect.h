#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::games::bath {

/// Shows an object whose effects play when it is switched on, from their beginning.
inline void RestartEffect(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace mibbo::games::bath
