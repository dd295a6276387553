/*
 * Runs the banner show: a Show call stops the routine in displayRoutine, resets the four groups to
 * hidden, activates the wanted one and starts a new routine that fades it in, holds it and fades
 * it out. displayRoutine is the state that ties one call to the next. The groups and the two
 * durations come from the scene through Describe.
 */
#include "ar/photos/photo_save_confirmation_ui.h"

#include <algorithm>

#include "engine/core/time.h"

namespace mibbo::ar::photos {

MIBBO_REGISTER(PhotoSaveConfirmationUI);

void PhotoSaveConfirmationUI::Describe(Fields<PhotoSaveConfirmationUI>& fields) {
    fields("saveConfirmationGroup", &PhotoSaveConfirmationUI::saveConfirmationGroup);
    fields("favouriteAddConfirmationGroup", &PhotoSaveConfirmationUI::favouriteAddConfirmationGroup);
    fields("favouriteRemoveConfirmationGroup", &PhotoSaveConfirmationUI::favouriteRemoveConfirmationGroup);
    fields("errorConfirmationGroup", &PhotoSaveConfirmationUI::errorConfirmationGroup);
    fields("fadeDuration", &PhotoSaveConfirmationUI::fadeDuration);
    fields("displayDuration", &PhotoSaveConfirmationUI::displayDuration);
}

void PhotoSaveConfirmationUI::ShowConfirmationGroup(const Ref<UiGroup>& targetGroup) {
    if (!targetGroup) return;
    displayRoutine.Stop();
    // This hides the target too, so it has to come before the activation below. It also puts the
    // alpha back to 0 when the same banner is shown twice in a row.
    HideAllGroups();
    targetGroup->Object().SetActive(true);
    displayRoutine = StartRoutine(ShowAndFadeRoutine(targetGroup));
}

void PhotoSaveConfirmationUI::HideAllGroups() {
    for (const Ref<UiGroup>& group : {saveConfirmationGroup, favouriteAddConfirmationGroup,
                                      favouriteRemoveConfirmationGroup, errorConfirmationGroup}) {
        SetupCanvasGroup(group);
    }
}

void PhotoSaveConfirmationUI::HideImmediate() {
    displayRoutine.Stop();
    HideAllGroups();
}

void PhotoSaveConfirmationUI::SetupCanvasGroup(const Ref<UiGroup>& group) {
    if (!group) return;
    group->alpha = 0;
    group->Object().SetActive(false);
}

Routine PhotoSaveConfirmationUI::ShowAndFadeRoutine(Ref<UiGroup> targetGroup) {
    co_await StartRoutine(FadeCanvasGroup(targetGroup, 0, 1, fadeDuration));
    co_await Seconds{displayDuration};
    co_await StartRoutine(FadeCanvasGroup(targetGroup, 1, 0, fadeDuration));
    if (targetGroup) targetGroup->Object().SetActive(false);
}

Routine PhotoSaveConfirmationUI::FadeCanvasGroup(Ref<UiGroup> group, float from, float to, float duration) {
    if (!group) co_return;
    group->alpha = from;
    // A duration of 0 skips the loop, and with it the division, and the alpha goes straight to its
    // end value. With 0.3 seconds and frames of 0.1, a fade in passes through about 0.33, 0.67 and
    // 1.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        group->alpha = from + (to - from) * std::clamp(elapsed / duration, 0.f, 1.f);
        co_await NextFrame{};
        // The group can be destroyed during the frame's wait, so it is tested again before the
        // next write.
        if (!group) co_return;
    }
    group->alpha = to;
}

}  // namespace mibbo::ar::photos
