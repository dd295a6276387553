#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "platform/overlay/overlay_view.h"
#include "platform/overlay/toasts.h"

namespace mibbo::platform {

/// Shows whichever toast is current, and lives only while there is one.
///
/// A toast stands at the foot of the screen, as the device's own do, but it is drawn above everything and
/// may outlast the screen it was made on: a long one still shows when the next screen's dialog opens. So
/// it stands at the head of the screen whenever it would hide less of what can be pressed up there; one
/// that was showing already fades out and comes back there, rather than cross the dialog. Taking no
/// touches is not enough: a button that cannot be seen cannot be found.
class DeviceToastView final : public Component {
public:
    static void Describe(Fields<DeviceToastView>& fields) {
        fields("bubble", &DeviceToastView::bubble).Required();
        fields("label", &DeviceToastView::label).Required();
        fields("largestLabel", &DeviceToastView::largestLabel);
        fields("fadeSeconds", &DeviceToastView::fadeSeconds);
        fields("popFromScale", &DeviceToastView::popFromScale);
        fields("margin", &DeviceToastView::margin);
    }

private:
    void OnLateUpdate() override {
        const Toast* toast = Toasts::Current();
        if (!toast) return Object().DestroyNow();
        const bool isNew = label->text != toast->text;
        if (isNew) Fit(toast->text);

        Place(isNew);
        bubble->alpha = std::min(std::min(toast->shownSeconds, toast->remainingSeconds) / fadeSeconds, 1.f) *
                        shownWhileMoving;
        bubble->Object().SetLocalScale(
            Vec3(std::lerp(popFromScale, 1.f, Eased(Ease::OutBack, toast->shownSeconds / fadeSeconds))));
    }

    void Fit(const std::string& text) {
        label->text = text;
        label->GetRect().SetSize(largestLabel);
        label->GetRect().SetSize(glm::min(glm::ceil(label->PreferredSize()) + 1.f, largestLabel));
        // The bubble's own size follows from the label's only at layout, and it is needed now.
        UiLayout::Refresh();
    }

    /// Heights are those of the bubble's lower edge above the foot of the screen.
    void Place(bool atOnce) {
        UiRect& rect = *bubble->Object().Get<UiRect>();
        const float foot = margin;
        const float head = std::max(foot, rect.ParentSize().y - margin - rect.Size().y);
        const float shown = rect.AnchoredPosition().y;
        const float wanted = HidesLessOfTheButtonsAt(head, foot) ? head : foot;
        const float fade = Time::UnscaledDelta() / fadeSeconds;
        shownWhileMoving =
            atOnce ? 1 : std::clamp(shownWhileMoving + (wanted == shown ? fade : -fade), 0.f, 1.f);
        rect.SetAnchoredPosition(
            {rect.AnchoredPosition().x, atOnce || shownWhileMoving == 0 ? wanted : shown});
    }

    /// Whether the bubble, with its lower edge at `height`, would cover less of the buttons on screen than
    /// with it at `otherHeight`. The buttons are gathered once for both.
    bool HidesLessOfTheButtonsAt(float height, float otherHeight) {
        UiRect& rect = *bubble->Object().Get<UiRect>();
        const auto coveredAt = [&rect](float at) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, at});
            return rect.ScreenRect();
        };
        const Rect covered = coveredAt(height);
        const Rect otherCovered = coveredAt(otherHeight);
        float area = 0;
        float otherArea = 0;
        if (controlsFoundInVersion != SceneObject::TreeVersion()) {
            controlsFoundInVersion = SceneObject::TreeVersion();
            controls = Scenes::FindAll<Control>();
        }
        for (const Ref<Control>& control : controls) {
            const Rect button = control->GetRect().ScreenRect();
            if (const Rect overlap = covered.Intersection(button); !overlap.IsEmpty())
                area += overlap.width * overlap.height;
            if (const Rect overlap = otherCovered.Intersection(button); !overlap.IsEmpty())
                otherArea += overlap.width * overlap.height;
        }
        return area < otherArea;
    }

    Ref<UiGroup> bubble;
    Ref<Text> label;
    // The buttons, found again only when the tree has changed: this is asked every frame while a toast shows.
    std::vector<Ref<Control>> controls;
    std::optional<std::uint64_t> controlsFoundInVersion;
    Vec2 largestLabel{1000, 300};
    float fadeSeconds = 0.25f;
    float popFromScale = 0.8f;
    float margin = 48;

    /// Falls to nothing while the bubble changes place, and rises again after.
    float shownWhileMoving = 1;
};

MIBBO_REGISTER(DeviceToastView);

namespace {

Ref<SceneObject> view;

const FrameHook kOpenView{Phase::Animation, [] {
                              if (Toasts::Current()) EnsureOverlayView(view, "platform/DeviceToast");
                          }};

}  // namespace

}  // namespace mibbo::platform
