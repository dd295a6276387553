/*
 * Unfolds a line of text, counts down and folds it away again. Init sets the text and the time and
 * calls Show, OnUpdate calls Hide when the time runs out, and Hide ends in HideImmed, which
 * deactivates the object.
 */
#include "framework/popups/toast.h"

#include "framework/popups/axis_scale.h"

namespace mibbo::framework {

namespace {

constexpr float kFoldSeconds = 0.2f;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

void Toast::Describe(Fields<Toast>& fields) {
    fields("textLabel", &Toast::textLabel).Required();
}

void Toast::Init(std::string msg, float duration) {
    SetText(std::move(msg));
    countDown = duration;
    Show();
}

void Toast::Show() {
    // Folds everything flat first, so a toast that is already showing starts over. It also
    // deactivates the object, so activation must follow.
    HideImmed();
    Object().SetActive(true);
    isShowing = true;
    sequence = Tween::Sequence(this)
                   .Append(ScaleAxis(Object(), Tweens::Axis::X, 1, kFoldSeconds))
                   .AppendInterval(kPauseSeconds)
                   .Append(ScaleAxis(textLabel->Object(), Tweens::Axis::Y, 1, kFoldSeconds));
}

void Toast::Hide() {
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Append(ScaleAxis(textLabel->Object(), Tweens::Axis::Y, 0, kFoldSeconds))
                   .AppendInterval(kPauseSeconds)
                   .Append(ScaleAxis(Object(), Tweens::Axis::X, 0, kFoldSeconds))
                   .OnComplete([this] { HideImmed(); });
}

void Toast::HideImmed() {
    sequence.Kill();
    SetAxisScale(Object(), Tweens::Axis::X, 0);
    SetAxisScale(textLabel->Object(), Tweens::Axis::Y, 0);
    Object().SetActive(false);
    isShowing = false;
}

void Toast::OnUpdate() {
    if (countDown <= 0 || !isShowing) return;
    countDown -= Time::Delta();
    // Hide is called once, since from the next frame the spent countdown returns above.
    if (countDown <= 0) Hide();
}

MIBBO_REGISTER(Toast);

}  // namespace mibbo::framework
