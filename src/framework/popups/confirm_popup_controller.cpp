/*
 * Fills in a question pop-up and answers its confirm button, leaving the shared set-up to
 * BasePopup. The long Initialize runs the base one first and then writes the two captions.
 * SetButtonActions stores new callbacks and then runs SetupButtons. Buttons and labels that are
 * absent are passed over.
 */
#include "framework/popups/confirm_popup_controller.h"

namespace mibbo::framework {

namespace {

void SetCaption(const Ref<Button>& button, std::string text) {
    const Ref<Text> label = button ? button->Object().GetInChildren<Text>() : nullptr;
    if (label) label->text = std::move(text);
}

}  // namespace

void ConfirmPopupController::Initialize(std::string title, std::string message, std::string confirmButtonText,
                                        std::string cancelButtonText, Action onConfirm, Action onCancel,
                                        Action onClose) {
    Initialize(std::move(title), std::move(message), std::move(onConfirm), std::move(onCancel),
               std::move(onClose));
    SetCaption(confirmButton, std::move(confirmButtonText));
    SetCaption(cancelButton, std::move(cancelButtonText));
}

void ConfirmPopupController::OnConfirm() {
    BasePopup::OnConfirm();
    Close();
}

void ConfirmPopupController::SetButtonActions(Action confirmAction, Action cancelAction) {
    onConfirmAction = std::move(confirmAction);
    onCancelAction = std::move(cancelAction);
    SetupButtons();
}

void ConfirmPopupController::SetButtonTexts(std::string confirmText, std::string cancelText) {
    SetCaption(confirmButton, std::move(confirmText));
    // Only the cancel text is tested; an empty confirm text is written and blanks that button.
    if (!cancelText.empty()) SetCaption(cancelButton, std::move(cancelText));
}

void ConfirmPopupController::SetSingleButtonMode(bool singleButtonMode) {
    if (cancelButton) cancelButton->Object().SetActive(!singleButtonMode);
    if (!singleButtonMode || !confirmButton) return;
    UiRect& rect = confirmButton->GetRect();
    // Only x changes: a button at (160, -40) goes to (0, -40).
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

MIBBO_REGISTER(ConfirmPopupController);

}  // namespace mibbo::framework
