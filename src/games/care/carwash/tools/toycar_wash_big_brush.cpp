/*
 * Turns the time spent rubbing into progress for the polish step. Dragging plays the brush's wipe
 * and the car's drying together, and letting go returns both to idle but keeps the progress. Once
 * it is full, stepDone makes the touch handlers return early, so the step moves on only once.
 */
#include "games/care/carwash/tools/toycar_wash_big_brush.h"

#include "games/care/carwash/toycar_wash_game_manager.h"

namespace mibbo::games::carwash {

using namespace ToycarWashGameNames;

MIBBO_REGISTER(ToycarWashBigBrush);

void ToycarWashBigBrush::Describe(Fields<ToycarWashBigBrush>& fields) {
    fields.Inherit<TouchFramework3D>();
    fields("brushDuration", &ToycarWashBigBrush::brushDuration);
    fields("water", &ToycarWashBigBrush::water).Required();
}

void ToycarWashBigBrush::OnCreate() {
    ReturnBackPos = Object().Position();
    anim = Object().Get<Animator>();
    positionCompareThreshold = 1;
    positionTimeout = 0.1f;
}

void ToycarWashBigBrush::Setting() {
    anim->speed = 1;
    ToycarWashGameManager::Instance()->PlaySound(IRONDOOR);
}

void ToycarWashBigBrush::TouchBeginCustom() {
    if (!stepDone) water->SetActive(true);
}

void ToycarWashBigBrush::DragCustom(const Touch& /*touch*/) {
    if (stepDone) return;
    ToycarWashGameManager& game = *ToycarWashGameManager::Instance();
    // Starts the clips only when the wipe isn't already the current state; otherwise every drag
    // call would throw them back to their first frame.
    if (!anim->CurrentState().IsName(BIG_BRUSH_WIPE)) {
        anim->PlayFromStart(BIG_BRUSH_WIPE);
        game.playalbeAnim->PlayFromStart(CH_CAR_DRY);
    }
    // Progress counts time, not distance, and adds up over several touches: with a duration of 6,
    // rubbing for 2 s and later for 4 s completes it.
    brushProgress += Time::Delta() / brushDuration;
    if (brushProgress >= 1) {
        stepDone = true;
        brushProgress = 1;
        anim->Play(BIG_BRUSH_IDLE);
        game.playalbeAnim->PlayFromStart(DRY_COMPLETE);
        game.PlaySound(ENDING);
        game.NextStepMove();
    }
    game.KeepPlaying(BBODEUDEUK);
}

void ToycarWashBigBrush::TouchEndCustom() {
    // Without this return, lifting the finger after the end would replace DRY_COMPLETE with the
    // idle clip.
    if (stepDone) return;
    water->SetActive(false);
    anim->Play(BIG_BRUSH_IDLE);
    ToycarWashGameManager::Instance()->playalbeAnim->PlayFromStart(CH_CAR_IDLE_3);
}

}  // namespace mibbo::games::carwash
