#include "rooms/touch/touchable.h"

#include "framework/sound/orv_sound_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::rooms {

void ITouchableExtensions::PlayItemButtonSound() {
    if (const auto sounds = framework::OrvSoundManager::Instance())
        sounds->PlayCommonSound(shell::CommonSoundNames::ItemButtonClick);
}

}  // namespace mibbo::rooms
