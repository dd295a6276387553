/*
 * Adds up the time an object is brushed and, once there is enough, fades its renderers out,
 * reports success and deactivates it. OpenState starts the clock and CloseState pauses it;
 * OnUpdate counts and calls StartFade, whose handle allows one fade at a time.
 */
#include "games/tracing/tidyup/recycling/trash_fade.h"

#include "engine/render/renderer.h"
#include "games/tracing/tidyup/organization_game_manager.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(TrashFade);

namespace {

/// Brushing this long starts the fade, whatever its length.
constexpr float kClearSeconds = 0.5f;

}  // namespace

void TrashFade::Describe(Fields<TrashFade>& fields) {
    fields("autoFadeDuration", &TrashFade::autoFadeDuration);
    fields("isStatic", &TrashFade::isStatic);
}

void TrashFade::OpenState(float duration, Vec3 offset) {
    isClear = true;
    // Zero or less keeps the duration already set.
    if (duration > 0) autoFadeDuration = duration;
    placeFxOffset = offset;
}

void TrashFade::StartFade() {
    // Brushing can reach the limit again during a fade; the running one then carries on
    // undisturbed.
    if (!fadeAndDisableRoutine.IsRunning()) fadeAndDisableRoutine = StartRoutine(FadeAndDisable());
}

void TrashFade::OnUpdate() {
    if (!isClear) return;
    currentClearTime += Time::Delta();
    if (currentClearTime < kClearSeconds) return;
    StartFade();
    isClear = false;
    currentClearTime = 0;
}

void TrashFade::OnDisable() {
    // Disabling in mid-fade ends the routine before the manager is told.
    fadeAndDisableRoutine.Stop();
    fadeAndDisableRoutine = {};
}

Routine TrashFade::FadeAndDisable() {
    std::vector<Ref<Renderer>> renderers = Object().GetAllInChildren<Renderer>();
    if (renderers.empty()) {
        Object().SetActive(false);
        co_return;
    }
    const float duration = autoFadeDuration;
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        for (const Ref<Renderer>& renderer : renderers) {
            // With a duration of 0.5, t = 0.25 gives alpha 0.5; the clamp makes the last step
            // exactly 0 even when t runs past the end.
            if (renderer) renderer->material.alpha = 1 - Clamp01(t / duration);
        }
        co_await NextFrame{};
    }
    if (const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance()) {
        manager->PlaySuccessEffect(&Object(), placeFxOffset, false);
        manager->OnPlacedCorrect();
    }
    // Deactivating comes last because OnDisable stops this very routine.
    Object().SetActive(false);
}

}  // namespace mibbo::games::tidyup
