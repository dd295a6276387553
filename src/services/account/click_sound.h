#pragma once

#include "framework/sound/orv_sound_manager.h"

namespace mibbo::services {

/// Silent where no scene has brought the sound manager yet.
inline void PlayClickSound() {
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlayCommonSound("button");
}

}  // namespace mibbo::services
