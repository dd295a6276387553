/*
 * Keeps the flag, the looping of the water's particles and the repeating sound in step by
 * switching all three in one method, which touch, drag and disable go through. The base class
 * moves the head under the finger; with no finger on it, the frame update eases it back to
 * ReturnBackPos.
 */
#include "games/care/bath/tools/bath_game_shower_head.h"

#include "games/care/bath/bath_game_names.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::bath {

MIBBO_REGISTER(BathGameShowerHead);

void BathGameShowerHead::Describe(Fields<BathGameShowerHead>& fields) {
    fields.Inherit<TouchFramework3D>();
    fields("waterParent", &BathGameShowerHead::waterParent).Required();
    fields("lowestPixels", &BathGameShowerHead::lowestPixels);
    fields("glideSeconds", &BathGameShowerHead::glideSeconds);
}

void BathGameShowerHead::TouchBeginCustom() {
    Game().StartBathing();
    Game().PlaySound(BathGameNames::RIDE);
    SetWaterRunning(true);
    BathTool::TouchBeginCustom();
}

void BathGameShowerHead::DragCustom(const Touch& touch) {
    // A finger that rests turns the water off, and on again by moving on.
    if (!waterRunning && IsRunning()) SetWaterRunning(true);
    // A finger beyond the limit leaves the head where it is, while the water goes on running.
    if (Input::PointerPosition().y >= kDesignScreen.Height(lowestPixels)) BathTool::DragCustom(touch);
}

void BathGameShowerHead::TouchEndCustom() {
    SetWaterRunning(false);
    BathTool::TouchEndCustom();
}

void BathGameShowerHead::OnUpdate() {
    if (nowTouch) return;
    // ResetPos is empty, so this glide alone brings the head home. SmoothDamp carries its speed
    // from frame to frame in velocity, which therefore has to be a member.
    Object().SetPosition(
        SmoothDamp(Object().Position(), ReturnBackPos, velocity, glideSeconds, Time::Delta()));
}

void BathGameShowerHead::OnDisable() {
    // Another finger can press Next while this one showers.
    if (waterRunning && BathGameManager::Instance()) SetWaterRunning(false);
}

void BathGameShowerHead::SetWaterRunning(bool on) {
    waterRunning = on;
    if (on) shell::RestartEffect(*waterParent);
    // Turning off only ends the looping: nothing here stops or hides an effect outright.
    for (const Ref<ParticleSystem>& water : waterParent->GetAllInChildren<ParticleSystem>()) water->loop = on;
    Game().EnableRepeatSound(BathGameNames::SHOWER, on);
}

}  // namespace mibbo::games::bath
