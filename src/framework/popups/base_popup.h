#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::framework {

/// A modal pop-up with a title, a message and two buttons, which are its children "TitleText",
/// "MessageText", "ConfirmButton" and "CancelButton". Any of them, and any callback, may be missing. Once it
/// is closing, its buttons do nothing.
class BasePopup : public Component {
public:
    using Action = std::function<void()>;

    virtual void Initialize(std::string title, std::string message, Action onConfirm, Action onCancel,
                            Action onClose);
    /// Calls back, and leaves it open.
    virtual void OnConfirm();
    /// Calls back, then closes.
    virtual void OnCancel();
    virtual void UpdateMessage(std::string message);
    /// Its object goes once the closing animation, if it has one, has had its time.
    virtual void Close();
    virtual void SetButtonsActive(bool confirmActive, bool cancelActive);

protected:
    virtual void FindUIReferences();
    virtual void SetupButtons();

    template <class T>
    Ref<T> FindElement(std::string_view name, std::string_view warning = {}) const {
        const Ref<SceneObject> child = Object().FindChild(name);
        const Ref<T> element = child ? child->Get<T>() : nullptr;
        if (!element && !warning.empty()) Log::Warning("{}{}", warning, Object().Name());
        return element;
    }

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    Action onConfirmAction;
    Action onCancelAction;
    Action onCloseAction;
    bool closing = false;
};

}  // namespace mibbo::framework
