/*
 * Runs a pop-up from Initialize, which finds the children, stores the callbacks and wires the
 * buttons, to Close, which destroys the object. The buttons lead to OnConfirm and OnCancel, and
 * `closing` keeps both from acting once Close has begun.
 */
#include "framework/popups/base_popup.h"

#include "engine/animation/animator.h"

namespace mibbo::framework {

namespace {

/// Takes a copy, because a callback may replace itself.
void Run(BasePopup::Action action) {
    if (action) action();
}

}  // namespace

void BasePopup::Initialize(std::string title, std::string message, Action onConfirm, Action onCancel,
                           Action onClose) {
    // Comes first, because the texts and buttons used below are found here.
    FindUIReferences();
    onConfirmAction = std::move(onConfirm);
    onCancelAction = std::move(onCancel);
    onCloseAction = std::move(onClose);
    if (titleText) titleText->text = std::move(title);
    if (messageText) messageText->text = std::move(message);
    SetupButtons();
}

void BasePopup::FindUIReferences() {
    titleText = FindElement<Text>("TitleText", "TitleText를 찾을 수 없습니다: ");
    messageText = FindElement<Text>("MessageText", "MessageText를 찾을 수 없습니다: ");
    confirmButton = FindElement<Button>("ConfirmButton", "ConfirmButton을 찾을 수 없습니다: ");
    cancelButton = FindElement<Button>("CancelButton", "CancelButton을 찾을 수 없습니다: ");
}

void BasePopup::SetupButtons() {
    const auto wire = [this](const Ref<Button>& button, void (BasePopup::*handler)()) {
        if (!button) return;
        // Keeps a second Initialize from connecting the handler twice, which would run it twice
        // for each click.
        button->onClick.Disconnect(this);
        button->onClick.Connect(this, handler);
    };
    wire(confirmButton, &BasePopup::OnConfirm);
    wire(cancelButton, &BasePopup::OnCancel);
}

void BasePopup::OnConfirm() {
    if (!closing) Run(onConfirmAction);
}

void BasePopup::OnCancel() {
    if (closing) return;
    // Runs before `closing` is set, so this callback may call Close itself; the call below then
    // does nothing.
    Run(onCancelAction);
    Close();
}

void BasePopup::UpdateMessage(std::string message) {
    if (messageText) messageText->text = std::move(message);
}

void BasePopup::Close() {
    // The flag is set before the callback runs, so a callback that calls Close again returns here
    // and `onCloseAction` runs once.
    if (std::exchange(closing, true)) return;
    Run(onCloseAction);
    Animator* animator = Object().Find<Animator>();
    // Without an animation to wait for, the object is destroyed at once.
    if (!animator || !animator->Controller()) return Object().Destroy();
    animator->SetTrigger("Close");
    Object().Destroy(animator->CurrentState().lengthSeconds);
}

void BasePopup::SetButtonsActive(bool confirmActive, bool cancelActive) {
    if (confirmButton) confirmButton->Object().SetActive(confirmActive);
    if (cancelButton) cancelButton->Object().SetActive(cancelActive);
}

}  // namespace mibbo::framework
