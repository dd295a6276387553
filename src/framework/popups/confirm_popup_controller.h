#pragma once

#include "framework/popups/base_popup.h"

namespace mibbo::framework {

/// Asks a question, and closes on either answer.
class ConfirmPopupController final : public BasePopup {
public:
    using BasePopup::Initialize;
    void Initialize(std::string title, std::string message, std::string confirmButtonText,
                    std::string cancelButtonText, Action onConfirm, Action onCancel, Action onClose);
    void OnConfirm() override;

    void SetButtonActions(Action confirmAction, Action cancelAction);
    /// An empty `cancelText` keeps the one that shows.
    void SetButtonTexts(std::string confirmText, std::string cancelText = {});
    /// Hides cancel and centres confirm, which stays there afterwards.
    void SetSingleButtonMode(bool singleButtonMode);
};

}  // namespace mibbo::framework
