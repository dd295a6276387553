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
/// it stands at the head of the screen whenever it would hide less of what can be pressed or read up there;
/// one that was showing already fades out and comes back there, rather than cross the dialog. Where it would
/// hide some of either wherever it stood, it waits unseen, with its time standing still, for the dialog to
/// close, though never for long. Taking no touches is not enough: a button that cannot be seen cannot be
/// found, and a question half covered cannot be answered.
class DeviceToastView final : public Component {
public:
    static void Describe(Fields<DeviceToastView>& fields) {
        fields("bubble", &DeviceToastView::bubble).Required();
        fields("label", &DeviceToastView::label).Required();
        fields("largestLabel", &DeviceToastView::largestLabel);
        fields("fadeSeconds", &DeviceToastView::fadeSeconds);
        fields("popFromScale", &DeviceToastView::popFromScale);
        fields("margin", &DeviceToastView::margin);
        fields("longestWait", &DeviceToastView::longestWait);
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
        waitedSeconds = 0;
        // The bubble's own size follows from the label's only at layout, and it is needed now.
        UiLayout::Refresh();
    }

    /// Heights are those of the bubble's lower edge above the foot of the screen.
    void Place(bool atOnce) {
        UiRect& rect = *bubble->Object().Get<UiRect>();
        const float foot = margin;
        const float head = std::max(foot, rect.ParentSize().y - margin - rect.Size().y);
        const float shown = rect.AnchoredPosition().y;
        const auto [headCover, footCover] = CoverAt(head, foot);
        const float wanted = headCover < footCover ? head : foot;
        if (std::min(headCover, footCover) > 0) waitedSeconds += Time::UnscaledDelta();
        const bool waits = std::min(headCover, footCover) > 0 && waitedSeconds < longestWait;
        Toasts::HoldCurrent(waits);

        const float fade = Time::UnscaledDelta() / fadeSeconds;
        const bool rises = wanted == shown && !waits;
        shownWhileMoving =
            atOnce ? (waits ? 0 : 1) : std::clamp(shownWhileMoving + (rises ? fade : -fade), 0.f, 1.f);
        rect.SetAnchoredPosition(
            {rect.AnchoredPosition().x, atOnce || shownWhileMoving == 0 ? wanted : shown});
    }

    /// How much of what can be pressed or read the bubble would cover, with its lower edge at each height.
    std::pair<float, float> CoverAt(float height, float otherHeight) {
        UiRect& rect = *bubble->Object().Get<UiRect>();
        const auto coveredAt = [&rect](float at) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, at});
            return rect.ScreenRect();
        };
        const Rect covered = coveredAt(height);
        const Rect otherCovered = coveredAt(otherHeight);
        if (foundInVersion != SceneObject::TreeVersion()) {
            foundInVersion = SceneObject::TreeVersion();
            seen.clear();
            for (const Ref<Control>& control : Scenes::FindAll<Control>()) seen.emplace_back(control.Get());
            for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
                if (&text->Object().Root() != &Object()) seen.emplace_back(text.Get());
            }
        }
        std::pair<float, float> areas{0, 0};
        for (const Ref<UiComponent>& part : seen) {
            if (!part || !IsSeen(*part)) continue;
            const Rect on = part->GetRect().ScreenRect();
            if (const Rect overlap = covered.Intersection(on); !overlap.IsEmpty())
                areas.first += overlap.width * overlap.height;
            if (const Rect overlap = otherCovered.Intersection(on); !overlap.IsEmpty())
                areas.second += overlap.width * overlap.height;
        }
        return areas;
    }

    /// Switched on, not empty and not faded away.
    static bool IsSeen(const UiComponent& part) {
        if (!part.IsRunning() || !part.Object().IsActive()) return false;
        if (const auto* text = dynamic_cast<const Text*>(&part); text && text->text.empty()) return false;
        for (const SceneObject* above = &part.Object(); above; above = above->Parent()) {
            const UiGroup* group = above->Find<UiGroup>();
            if (group && group->IsRunning() && group->alpha <= 0) return false;
        }
        return true;
    }

    Ref<UiGroup> bubble;
    Ref<Text> label;
    // Found again only when the tree has changed: this is asked every frame while a toast shows.
    std::vector<Ref<UiComponent>> seen;
    std::optional<std::uint64_t> foundInVersion;
    Vec2 largestLabel{1000, 300};
    float fadeSeconds = 0.25f;
    float popFromScale = 0.8f;
    float margin = 48;
    float longestWait = 20;

    /// Falls to nothing while the bubble changes place, and rises again after.
    float shownWhileMoving = 1;
    float waitedSeconds = 0;
};

MIBBO_REGISTER(DeviceToastView);

namespace {

Ref<SceneObject> view;

const FrameHook kOpenView{Phase::Animation, [] {
                              if (Toasts::Current()) EnsureOverlayView(view, "platform/DeviceToast");
                          }};

}  // namespace

}  // namespace mibbo::platform
