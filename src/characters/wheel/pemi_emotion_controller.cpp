/*
 * Answers an emotion with a heart that lives for a time and a cheer that gives way to the idle
 * state.
 */
#include "characters/wheel/pemi_emotion_controller.h"

#include "engine/animation/animator.h"

namespace mibbo::characters {

MIBBO_REGISTER(PemiEmotionController);

void PemiEmotionController::Describe(Fields<PemiEmotionController>& fields) {
    fields("animator", &PemiEmotionController::animator);
    fields("heartTemplate", &PemiEmotionController::heartTemplate);
    fields("heartAnchor", &PemiEmotionController::heartAnchor);
    fields("reactAnimName", &PemiEmotionController::reactAnimName);
    fields("idleAnimName", &PemiEmotionController::idleAnimName);
    fields.Call("ShowHerat", &PemiEmotionController::ShowHerat);
}

void PemiEmotionController::ShowHerat(float clipLength) {
    // A length of 0, as GetClipLength returns for an unknown name, becomes 2.
    const float seconds = clipLength > 0 ? clipLength : 2;
    if (heartTemplate && heartAnchor)
        heartTemplate->Instantiate(heartAnchor->Position(), kNoRotation, heartAnchor.Get()).Destroy(seconds);
    // Without an animator the heart still shows.
    if (!animator) return;
    animator->CrossFade(reactAnimName, 0.05f);
    // The heart is destroyed after the same time, so both end together.
    StartAfter(seconds, [this] { animator->CrossFade(idleAnimName, 0.15f); });
}

}  // namespace mibbo::characters
