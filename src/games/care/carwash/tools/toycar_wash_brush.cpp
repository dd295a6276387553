/*
 * Moves the brush's head with the finger and works the foam up in three timed stages, each
 * starting the next bubble animation on the car. Setting() has to come before any drag, since it
 * fetches the animator and the foam. The third stage ends the step; drags and releases are then
 * ignored while the brush plays its way out.
 */
#include "games/care/carwash/tools/toycar_wash_brush.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "games/care/carwash/toycar_wash_game_manager.h"
#include "games/care/carwash/toycar_wash_game_names.h"

namespace mibbo::games::carwash {

using namespace ToycarWashGameNames;

MIBBO_REGISTER(ToycarWashBrush);

void ToycarWashBrush::Describe(Fields<ToycarWashBrush>& fields) {
    fields.Inherit<TouchFramework3D>();
    fields("paticle", &ToycarWashBrush::paticle).Required();
    fields("bubbleThreshold", &ToycarWashBrush::bubbleThreshold);
    fields("stageSeconds", &ToycarWashBrush::stageSeconds);
}

void ToycarWashBrush::OnCreate() {
    positionCompareThreshold = 1;
    positionTimeout = 0.1f;
}

void ToycarWashBrush::Setting(const Ref<SceneObject>& foam) {
    anim = Object().Get<Animator>();
    bubble = foam->Get<ParticleSystem>();
    ToycarWashGameManager::Instance()->PlaySound(BRUSH);
    paticle->SetActive(true);
    anim->speed = 1;
}

void ToycarWashBrush::TouchBeginCustom() {
    const Ray ray = MainCam->ScreenToRay(Input::PointerPosition());
    if (const std::optional<RayHit> hit = Physics::Raycast(ray)) {
        // Keeps the hit's distance along the ray and the head's offset from it, so the head moves
        // at that depth and doesn't jump to the finger when the drag begins.
        dragDepth = glm::distance(ray.origin, hit->point);
        dragOffset = paticle->Position() - hit->point;
    }
}

void ToycarWashBrush::DragCustom(const Touch& touch) {
    if (stepDone) return;
    ToycarWashGameManager& game = *ToycarWashGameManager::Instance();
    const Ray ray = MainCam->ScreenToRay(touch.position);
    paticle->SetPosition(ray.origin + ray.direction * dragDepth + dragOffset);
    if (!anim->CurrentState().IsName(TOYCAR_BRUSH_WIPE)) anim->Play(TOYCAR_BRUSH_WIPE);
    game.KeepPlaying(RUB);
    game.KeepPlaying(BUBBLE);

    // With a threshold of 1 and 2.3 s a stage, three stages take about 6.9 s of dragging. Pauses
    // between touches lose nothing, as only a finished stage resets the progress.
    bubbleProgress += Time::Delta() / stageSeconds;
    if (bubbleProgress < bubbleThreshold) return;
    bubbleProgress = 0;
    bubbleStage += 1;
    game.playalbeAnim->Play(fmt::format("{}{}", BUBBLE_BIGGER, bubbleStage));
    // Turning the loop off lets the foam run out by itself during the last stage instead of
    // vanishing at once.
    if (bubbleStage == 2 && bubble) bubble->loop = false;
    if (bubbleStage == 3) {
        stepDone = true;
        game.NextStepMove();
        StartRoutine(ExitCor());
    }
}

void ToycarWashBrush::TouchEndCustom() {
    if (!stepDone) anim->Play(TOYCAR_BRUSH_IDLE);
}

Routine ToycarWashBrush::ExitCor() {
    anim->Play(BRUSH_OUT, 1);
    co_await Seconds{0.999};
    // Zero speed freezes the brush in the pose it has reached; Setting() puts the speed back to 1.
    anim->speed = 0;
}

}  // namespace mibbo::games::carwash
