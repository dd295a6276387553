/*
 * Flashes feedback by playing the animator state that bears the enumerator's name, so renaming one
 * means renaming the other as well.
 */
#include "video/player/overlay_manager.h"

namespace mibbo::video {

void OverlayManager::Describe(Fields<OverlayManager>& fields) {
    fields("animator", &OverlayManager::animator).Required();
    fields("stalledIndicator", &OverlayManager::stalledIndicator).Required();
}

MIBBO_REGISTER(OverlayManager);

void OverlayManager::TriggerFeedback(Feedback feedback) {
    animator->Play(EnumName(feedback), 0);
}

}  // namespace mibbo::video
