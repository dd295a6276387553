/*
 * Opens and closes a panel by fading it and scaling its frame in y, and holds two global settings
 * meanwhile: touch input and the time scale. Show blocks touches and its completion releases them,
 * then slows time if asked. Hide restores time first and releases touches last. While opening,
 * OnUpdate recentres the growing panel each frame.
 */
#include "framework/popups/content_pop.h"

#include "engine/ui/pointers.h"
#include "framework/popups/axis_scale.h"

namespace mibbo::framework {

namespace {

constexpr float kPausedTimeScale = 0.001f;
constexpr float kHeightAboveMiddle = 20;

}  // namespace

void ContentPop::Describe(Fields<ContentPop>& fields) {
    fields.Inherit<PanelPop>();
    fields("closeBtn", &ContentPop::closeBtn).Required();
    fields("scrollRt", &ContentPop::scrollRt);
    fields("canvasGroup", &ContentPop::canvasGroup).Required();
    fields("head", &ContentPop::head).Required();
    fields("showOnEnable", &ContentPop::showOnEnable);
    fields("pauseTimeScale", &ContentPop::pauseTimeScale);
}

void ContentPop::OnEnable() {
    if (showOnEnable) Show();
}

void ContentPop::OnUpdate() {
    if (isShowing && scrollRt) Center();
}

void ContentPop::OnDisable() {
    // An empty sequence ends the running animation. Its closing steps may then not have run, so
    // the lines below release what it held.
    NewSequence();
    isShowing = false;
    BlockTouches(false);
    PauseGame(false);
}

void ContentPop::BlockTouches(bool block) {
    // Acts only on a change, so OnDisable can release without switching on touches that this
    // pop-up never blocked.
    if (std::exchange(blocking, block) != block) Pointers::SetEnabled(!block);
}

void ContentPop::PauseGame(bool pause) {
    if (std::exchange(pausing, pause) != pause) Time::SetScale(pause ? kPausedTimeScale : 1);
}

void ContentPop::Reset() {
    PanelPop::Reset();
    SetAxisScale(*frame, Tweens::Axis::Y, 0);
    // The size is set only by LateResizeScrollRect, which starts only when scrollRt exists, so no
    // second test is needed.
    if (fullScrollSize) scrollRt->SetSize(*fullScrollSize);
}

void ContentPop::InsertContent(SceneObject& newContent) const {
    newContent.SetParent(&*frame, Keep::LocalPose);
    btns->SetAsLastSibling();
}

void ContentPop::Show() {
    BlockTouches(true);
    PauseGame(false);
    canvasGroup->alpha = 0;
    SetAxisScale(*frame, Tweens::Axis::Y, 0);
    if (scrollRt) StartRoutine(LateResizeScrollRect());
    isShowing = true;

    const Tween opening = NewSequence()
                              .Append(FadeBackground(kDimming, 0.1f))
                              .Append(Tweens::To(canvasGroup, canvasGroup->alpha, 1.f, 0.2f))
                              .Append(ScaleAxis(frame, Tweens::Axis::Y, 1, 0.2f));
    for (const Ref<SceneObject>& part : GetBtns()) {
        // Reset passes over inactive buttons, and Init may have switched some on since, so each
        // part is folded again here.
        part->SetLocalScale(Vec3{0});
        opening.Append(Tweens::Scale(part, 1, 0.1f).SetEase(Ease::OutBounce));
    }
    opening.OnComplete([this] {
        isShowing = false;
        BlockTouches(false);
        PauseGame(pauseTimeScale);
    });
}

Routine ContentPop::Hide() {
    BlockTouches(true);
    PauseGame(false);
    isShowing = false;
    co_await NewSequence()
        .Append(ScaleAxis(frame, Tweens::Axis::Y, 0, 0.2f))
        .Append(Tweens::To(canvasGroup, canvasGroup->alpha, 0.f, 0.4f))
        .Append(FadeBackground(0, 0.2f));
    BlockTouches(false);
}

// With corners from -500 to 300 the middle is -100, so head moves up by 120 to put it at 20. Both
// bounds start at 0, so the origin counts as part of the span.
void ContentPop::Center() const {
    // In the pop-up's own space, whose origin is the middle of the screen on any kind of canvas.
    float highest = 0;
    float lowest = 0;
    for (const Ref<UiRect>& rect : {head, frame->Get<UiRect>()}) {
        for (const Vec3& corner : rect->WorldCorners()) {
            const float y = Object().ToLocal(corner).y;
            highest = std::max(highest, y);
            lowest = std::min(lowest, y);
        }
    }
    head->SetAnchoredPosition(head->AnchoredPosition() -
                              Vec2{0, (highest + lowest) / 2 - kHeightAboveMiddle});
}

Routine ContentPop::LateResizeScrollRect() {
    co_await EndOfFrame{};
    co_await Seconds{0.1};
    // Measured once, before the first shrinking, so that Reset can restore it for a longer text.
    if (!fullScrollSize) fullScrollSize = scrollRt->Size();
    const Vec2 bodySize = body->GetRect().Size();
    if (bodySize.y < scrollRt->Size().y) scrollRt->SetSize(bodySize);
}

MIBBO_REGISTER(ContentPop);

}  // namespace mibbo::framework
