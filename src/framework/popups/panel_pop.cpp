/*
 * Runs the life of a reusable pop-up: Init clears it, fills it and calls the derived Show, and an
 * answer starts a routine that awaits the derived Hide before calling back. The `closing` handle
 * admits one answer at a time, and `sequence` holds the one animation that opening and closing
 * share. SysPop supplies a plain version that scales the frame.
 */
#include "framework/popups/panel_pop.h"

#include "engine/animation/tweens.h"

namespace mibbo::framework {

void PanelPop::Describe(Fields<PanelPop>& fields) {
    fields("bg", &PanelPop::bg).Required();
    fields("frame", &PanelPop::frame).Required();
    fields("title", &PanelPop::title).Required();
    fields("body", &PanelPop::body).Required();
    fields("confirmBtn", &PanelPop::confirmBtn).Required();
    fields("cancelBtn", &PanelPop::cancelBtn).Required();
    fields("btns", &PanelPop::btns).Required();
    fields("frontLayer", &PanelPop::frontLayer).Required();
    fields.Call("OnConfirmBtn", &PanelPop::OnConfirmBtn);
    fields.Call("OnCancelBtn", &PanelPop::OnCancelBtn);
}

void PanelPop::Reset() {
    // Stops a closing still under way, which would otherwise deactivate the pop-up after it was
    // opened again.
    closing.Stop();
    title->text.clear();
    body->text.clear();
    confirmBtn->SetTitle({});
    cancelBtn->SetTitle({});
    frontLayer->DestroyChildren();
    bg->color.a = 0;
    for (const Ref<SceneObject>& part : GetBtns()) part->SetLocalScale(Vec3{0});
}

void PanelPop::Init(std::string titleTxt, std::string bodyTxt, std::string confirmBtnTxt,
                    std::string cancelBtnTxt, Action onSuccess, Action onFail) {
    Reset();
    title->text = std::move(titleTxt);
    body->text = std::move(bodyTxt);
    SetButtonTitle(std::move(confirmBtnTxt), *confirmBtn);
    SetButtonTitle(std::move(cancelBtnTxt), *cancelBtn);
    successCB = std::move(onSuccess);
    failCB = std::move(onFail);
    // Show comes last because it animates the parts that are active, which the button titles have
    // just decided.
    Show();
}

void PanelPop::SetButtonTitle(std::string btnTxt, CustomBtn& btn) {
    btn.Object().SetActive(!btnTxt.empty());
    btn.SetTitle(std::move(btnTxt));
}

std::vector<Ref<SceneObject>> PanelPop::GetBtns() const {
    std::vector<Ref<SceneObject>> parts;
    btns->Visit(Inactive::Skip, [&](SceneObject& part) { parts.emplace_back(part); });
    return parts;
}

void PanelPop::OnConfirmBtn() {
    // The first answer wins: a cancel pressed while a confirm is still closing the pop-up does
    // nothing.
    if (!closing.IsRunning()) closing = StartRoutine(ConfirmRoutine());
}

void PanelPop::OnCancelBtn() {
    if (!closing.IsRunning()) closing = StartRoutine(CancelRoutine());
}

// The callback is taken by value, so it survives ClearCB, which empties both members before the
// call.
Routine PanelPop::HideThenCall(Action callback) {
    co_await Hide();
    ClearCB();
    Object().SetActive(false);
    if (callback) callback();  // Last, because it may open this pop-up again.
}

Tween PanelPop::NewSequence() {
    sequence.Kill();
    return sequence = Tween::Sequence(this);
}

Tween PanelPop::FadeBackground(float alpha, float seconds) const {
    return Tweens::To(bg, bg->color.a, alpha, seconds);
}

void SysPop::Reset() {
    PanelPop::Reset();
    frame->SetLocalScale(Vec3{0});
}

void SysPop::Show() {
    // The steps run in turn: 0.4 seconds for background and frame, then 0.1 for each part, so
    // three parts take 0.7 in all.
    const Tween opening =
        NewSequence().Append(FadeBackground(kDimming, 0.2f)).Append(Tweens::Scale(frame, 1, 0.2f));
    for (const Ref<SceneObject>& part : GetBtns()) opening.Append(Tweens::Scale(part, 1, 0.1f));
}

Routine SysPop::Hide() {
    co_await NewSequence().Append(Tweens::Scale(frame, 0, 0.2f)).Append(FadeBackground(0, 0.2f));
}

MIBBO_REGISTER(SysPop);

}  // namespace mibbo::framework
