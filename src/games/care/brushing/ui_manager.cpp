/*
 * Drives the progress bar and the trigger areas around the mouth. The bar stores itself in a
 * file-local reference on creation, through which other code reaches it, and a routine glides its
 * fill to each new target. The areas answer to colliders: one tells the game manager about the
 * brush's head, the other shows bubbles while the brush moves.
 */
#include "games/care/brushing/ui_manager.h"

#include "games/care/brushing/brush_game_manager.h"

namespace mibbo::games::brushing {

namespace {

Ref<UIManager>& TheBar() {
    static Ref<UIManager> bar;
    return bar;
}

}  // namespace

MIBBO_REGISTER(UIManager);
MIBBO_REGISTER(TouchAreaManager);
MIBBO_REGISTER(ParticleSystemManager);
MIBBO_REGISTER(ParticleAreaManager);

void UIManager::Describe(Fields<UIManager>& fields) {
    fields("progressBar", &UIManager::progressBar).Required();
    fields("progressBarImg", &UIManager::progressBarImg).Required();
    fields("fillSeconds", &UIManager::fillSeconds);
}

Ref<UIManager> UIManager::Instance() {
    return TheBar();
}

void UIManager::OnCreate() {
    TheBar() = this;
    progressBarImg->fillAmount = 0;
    ShowProgressBar(false);
}

void UIManager::ShowProgressBar(bool show) {
    progressBar->Object().SetActive(show);
}

void UIManager::SetGameProgress(float target) {
    StartRoutine(Fill(target));
}

// Starts from the fill now on show, so progress continues from there. From 0 to 1/7 in 0.5 s, the
// bar stands at about 0.07 after 0.25 s.
Routine UIManager::Fill(float target) {
    const float start = progressBarImg->fillAmount;
    for (float clock = 0; clock < fillSeconds; clock += Time::Delta()) {
        progressBarImg->fillAmount = start + std::clamp(clock / fillSeconds, 0.0f, 1.0f) * (target - start);
        co_await NextFrame{};
    }
    // The loop ends before it reaches the full share, so the exact target is written last.
    progressBarImg->fillAmount = target;
}

void TouchAreaManager::Describe(Fields<TouchAreaManager>& /*fields*/) {}

void TouchAreaManager::OnTriggerEnter(Collider& other) {
    if (other.Object().Name() != BrushHeadName) return;
    if (const Ref<BrushGameManager> game = BrushGameManager::Instance()) game->ShowAbandonAreaAnimation();
}

void ParticleSystemManager::Describe(Fields<ParticleSystemManager>& fields) {
    fields("particleSystems", &ParticleSystemManager::particleSystems);
}

void ParticleAreaManager::Describe(Fields<ParticleAreaManager>& fields) {
    fields("particleSystemMgr", &ParticleAreaManager::particleSystemMgr).Required();
    fields("bubbleParticle", &ParticleAreaManager::bubbleParticle).Required();
}

// Runs on entering and while staying, so the bubbles follow isBrushMoving even when the brush
// stops inside the area. Play() is held back while they are playing, so they aren't started again
// at each call.
void ParticleAreaManager::Foam() {
    const bool moving = BrushGameManager::isBrushMoving;
    particleSystemMgr->Object().SetActive(moving);
    if (moving && !bubbleParticle->IsPlaying()) bubbleParticle->Play();
}

// Foam() no longer runs once the brush is out, so the bubbles are hidden here whether it moves or
// not.
void ParticleAreaManager::OnTriggerExit(Collider& /*other*/) {
    particleSystemMgr->Object().SetActive(false);
}

}  // namespace mibbo::games::brushing
