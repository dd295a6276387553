/*
 * Turns contact with Mibbo into drying time, while the touch methods only move the towel. Entering
 * and leaving his collider start and end his towel animation, and staying on it adds time until
 * the game calls him dry, after which touches and drags are ignored.
 */
#include "games/care/bath/tools/bath_game_towel.h"

#include "games/care/bath/bath_game_names.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

MIBBO_REGISTER(BathGameTowel);

void BathGameTowel::Describe(Fields<BathGameTowel>& fields) {
    fields.Inherit<PlaneDragTool>();
    fields("mibboAnim", &BathGameTowel::mibboAnim).Required();
}

void BathGameTowel::TouchBeginCustom() {
    if (Game().IsDry()) return;
    MoveToFinger();
    Game().PlaySound(TOUCH_MOVER);
}

void BathGameTowel::DragCustom(const Touch&) {
    if (Game().IsDry()) return;
    Game().PostponeHint();
    MoveToFinger();
}

void BathGameTowel::OnTriggerEnter(Collider& other) {
    DryingTool::OnTriggerEnter(other);
    if (!IsMibbo(other)) return;
    Game().PlaySound(ZUV_FACETIME);
    mibboAnim->Play(MIBBO_TOWEL_START);
}

void BathGameTowel::OnTriggerStay(Collider& other) {
    if (IsMibbo(other)) {
        // One fixed step is added for each stay callback, so the total counts seconds of contact.
        Game().AddDrying(Time::kFixedSeconds);
        Game().StayRepeatSound(ERASER);
    }
    // This stands outside the Mibbo test, so overlapping any collider lets go of the towel once he
    // is dry.
    if (Game().IsDry()) TouchEndCustom();
}

void BathGameTowel::OnTriggerExit(Collider& other) {
    DryingTool::OnTriggerExit(other);
    if (IsMibbo(other)) mibboAnim->Play(MIBBO_TOWEL_END);
}

}  // namespace mibbo::games::bath
