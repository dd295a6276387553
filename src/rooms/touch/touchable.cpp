#include "rooms/touch/touchable.h"

#include <utility>

#include "engine/core/time.h"
#include "framework/sound/orv_sound_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::rooms {

void ITouchable::TakeTap(Vec3 point) {
    // Only the first finger's touch that begins in a frame makes a tap, so the frame names it.
    const std::int64_t frame = Time::FrameCount();
    if (std::exchange(tappedFrame, frame) == frame) return;
    OnTouch(point);
}

void ITouchableExtensions::PlayItemButtonSound() {
    if (const auto sounds = framework::OrvSoundManager::Instance())
        sounds->PlayCommonSound(shell::CommonSoundNames::ItemButtonClick);
}

}  // namespace mibbo::rooms
