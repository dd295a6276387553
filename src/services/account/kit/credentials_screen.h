#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "services/account/kit/account_screen.h"

namespace mibbo::services {

/// Asks for an e-mail address and a password, and stays open, saying what is wrong, until the service accepts
/// them. With a field to repeat the password in, it makes a new account.
class CredentialsScreen final : public AccountScreen {
public:
    static void Describe(Fields<CredentialsScreen>& fields);

    void Submit();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowKeyboard();
    Routine Send();
    void SetWaiting(bool waiting);

    Ref<TextField> email;
    Ref<TextField> password;
    Ref<TextField> repeatedPassword;
    Ref<Button> submitButton;
    /// It covers the button and the problem, so it stays only while a field has the focus.
    Ref<SceneObject> keyboard;
    Ref<SceneObject> spinner;
    Ref<LocalizedText> problem;

    /// As of the last frame: a field has let go of the keyboard by the time that its return key is seen here.
    Ref<TextField> focused;
};

}  // namespace mibbo::services
