#include "engine/animation/ease.h"
#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/overlay/overlay_view.h"
#include "platform/overlay/toasts.h"

namespace mibbo::platform {

/// Shows whichever toast is current, and lives only while there is one.
class DeviceToastView final : public Component {
public:
    static void Describe(Fields<DeviceToastView>& fields) {
        fields("bubble", &DeviceToastView::bubble).Required();
        fields("label", &DeviceToastView::label).Required();
        fields("largestLabel", &DeviceToastView::largestLabel);
        fields("fadeSeconds", &DeviceToastView::fadeSeconds);
        fields("popFromScale", &DeviceToastView::popFromScale);
    }

private:
    void OnLateUpdate() override {
        const Toast* toast = Toasts::Current();
        if (!toast) return Object().DestroyNow();
        if (label->text != toast->text) Fit(toast->text);

        bubble->alpha = std::min(std::min(toast->shownSeconds, toast->remainingSeconds) / fadeSeconds, 1.f);
        bubble->Object().SetLocalScale(
            Vec3(std::lerp(popFromScale, 1.f, Eased(Ease::OutBack, toast->shownSeconds / fadeSeconds))));
    }

    void Fit(const std::string& text) {
        label->text = text;
        label->GetRect().SetSize(largestLabel);
        label->GetRect().SetSize(glm::min(glm::ceil(label->PreferredSize()) + 1.f, largestLabel));
    }

    Ref<UiGroup> bubble;
    Ref<Text> label;
    Vec2 largestLabel{1000, 300};
    float fadeSeconds = 0.25f;
    float popFromScale = 0.8f;
};

MIBBO_REGISTER(DeviceToastView);

namespace {

Ref<SceneObject> view;

const FrameHook kOpenView{Phase::Animation, [] {
                              if (Toasts::Current()) EnsureOverlayView(view, "platform/DeviceToast");
                          }};

}  // namespace

}  // namespace mibbo::platform
