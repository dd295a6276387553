#pragma once

// Short banners over the try-on's photo preview: saved, hearted, un-hearted, and something went wrong. One
// shows at a time: it fades in, stays, fades out and goes; a new one replaces it at once.

#include "engine/ui/canvas.h"

namespace mibbo::ar::photos {

class PhotoSaveConfirmationUI final : public Component {
public:
    static void Describe(Fields<PhotoSaveConfirmationUI>& fields);

    void ShowConfirmation() { ShowSaveConfirmation(); }
    void ShowSaveConfirmation() { ShowConfirmationGroup(saveConfirmationGroup); }
    void ShowFavouriteConfirmation(bool isAdded) {
        ShowConfirmationGroup(isAdded ? favouriteAddConfirmationGroup : favouriteRemoveConfirmationGroup);
    }
    void ShowErrorConfirmation() { ShowConfirmationGroup(errorConfirmationGroup); }
    void ShowConfirmationGroup(const Ref<UiGroup>& targetGroup);
    void HideAllGroups();
    void HideImmediate();
    /// How long a banner's whole show lasts.
    float SequenceSeconds() const { return 2 * fadeDuration + displayDuration; }

    Ref<UiGroup> saveConfirmationGroup;
    Ref<UiGroup> favouriteAddConfirmationGroup;
    Ref<UiGroup> favouriteRemoveConfirmationGroup;
    Ref<UiGroup> errorConfirmationGroup;
    float fadeDuration = 0.3f;
    float displayDuration = 2;

private:
    void OnCreate() override { HideAllGroups(); }

    static void SetupCanvasGroup(const Ref<UiGroup>& group);
    Routine ShowAndFadeRoutine(Ref<UiGroup> targetGroup);
    static Routine FadeCanvasGroup(Ref<UiGroup> group, float from, float to, float duration);

    RoutineHandle displayRoutine;
};

}  // namespace mibbo::ar::photos
