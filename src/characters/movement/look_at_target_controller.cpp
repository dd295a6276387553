/*
 * Turns the object a little each frame in a routine whose handle doubles as the started mark:
 * StartLooking fills it and StopLooking empties it.
 */
#include "characters/movement/look_at_target_controller.h"

#include "characters/emotions/emotion_utils.h"

namespace mibbo::characters {

MIBBO_REGISTER(LookAtTargetController);

void LookAtTargetController::Describe(Fields<LookAtTargetController>& fields) {
    fields("target", &LookAtTargetController::target);
    fields("lookSpeed", &LookAtTargetController::lookSpeed);
    fields.Call("StartLooking", &LookAtTargetController::StartLooking);
    fields.Call("StopLooking", &LookAtTargetController::StopLooking);
}

void LookAtTargetController::StartLooking() {
    if (target && !activeLookRoutine) activeLookRoutine = StartRoutine(Look());
}

void LookAtTargetController::StopLooking() {
    if (activeLookRoutine) activeLookRoutine->Stop();
    activeLookRoutine.reset();
}

Routine LookAtTargetController::Look() {
    // The target is read again each frame, so a replaced one is followed at once and a cleared one
    // ends the loop.
    while (target) {
        EmotionUtils::TurnTowards(Object(), *target, lookSpeed);
        co_await NextFrame{};
    }
}

}  // namespace mibbo::characters
