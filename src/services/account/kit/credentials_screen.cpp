/*
 * Runs the form for both login and sign-up, and the presence of repeatedPassword decides which.
 * OnLateUpdate follows the focus and handles the tab and return keys. Submit checks the form and
 * starts Send, which awaits the service and either finishes the screen or shows the problem and
 * lets the parent try again. The submit button's interactable flag doubles as the mark of a
 * running request, set by SetWaiting and tested by Submit.
 */
#include "services/account/kit/credentials_screen.h"

#include "engine/input/input.h"
#include "engine/text/terms.h"
#include "framework/text/string_utils.h"
#include "services/account/kit/account_client.h"

namespace mibbo::services {
namespace {

std::string TermFor(const AccountError& error) {
    // A reason of email_taken looks for account_problem_email_taken. A reason without a term of
    // its own gets the general text, so a new one from the service never shows a raw key.
    const std::string term = "account_problem_" + error.reason;
    return Terms::Has(term) ? term : "account_problem_no_answer";
}

}  // namespace

MIBBO_REGISTER(CredentialsScreen);

void CredentialsScreen::Describe(Fields<CredentialsScreen>& fields) {
    // Keeps the base's Finish callable by name on this screen too.
    fields.Inherit<AccountScreen>();
    fields("email", &CredentialsScreen::email).Required();
    fields("password", &CredentialsScreen::password).Required();
    // Not required, since a login form has no such field.
    fields("repeatedPassword", &CredentialsScreen::repeatedPassword);
    fields("submitButton", &CredentialsScreen::submitButton).Required();
    fields("keyboard", &CredentialsScreen::keyboard).Required();
    fields("spinner", &CredentialsScreen::spinner).Required();
    fields("problem", &CredentialsScreen::problem).Required();
    fields.Call("ShowKeyboard", &CredentialsScreen::ShowKeyboard);
    fields.Call("Submit", &CredentialsScreen::Submit);
}

void CredentialsScreen::OnStart() {
    email->SetFocused(true);
}

void CredentialsScreen::OnLateUpdate() {
    const std::vector<Ref<TextField>> inputs = Object().GetAllInChildren<TextField>();
    if (focused && (Input::KeyPressed("tab") || Input::KeyPressed("return"))) {
        const auto next = std::ranges::find(inputs, focused) + 1;
        focused->SetFocused(false);
        // On the last field return submits, while tab goes round to the first. On an earlier field
        // both keys move to the next one.
        if (next == inputs.end() && Input::KeyPressed("return")) {
            Submit();
        } else {
            (next == inputs.end() ? inputs.front() : *next)->SetFocused(true);
        }
    }
    const auto typing = std::ranges::find_if(inputs, [](const auto& input) { return input->IsFocused(); });
    focused = typing == inputs.end() ? nullptr : *typing;
    if (!focused) keyboard->SetActive(false);
}

void CredentialsScreen::ShowKeyboard() {
    keyboard->SetActive(true);
    const std::vector<Ref<TextField>> inputs = Object().GetAllInChildren<TextField>();
    // Goes to the first field still empty, or to the e-mail when all are filled. Some field must
    // take the focus, because OnLateUpdate hides the keyboard as soon as none has it.
    const auto empty = std::ranges::find_if(inputs, [](const auto& input) { return input->Value().empty(); });
    (empty == inputs.end() ? email : *empty)->SetFocused(true);
}

void CredentialsScreen::Submit() {
    // The return key gets here without the button, so the flag is tested again. Otherwise a second
    // request could start while the first is waiting.
    if (!submitButton->interactable) return;
    // Settled on the device, so a mistyped repetition costs no request.
    if (repeatedPassword && repeatedPassword->Value() != password->Value()) {
        problem->SetTerm("account_problem_passwords_differ");
        problem->Object().SetActive(true);
        return;
    }
    StartRoutine(Send());
}

Routine CredentialsScreen::Send() {
    SetWaiting(true);
    const auto call = repeatedPassword ? AccountClient::SignUp : AccountClient::LogIn;
    // Only the address is trimmed. Spaces around a password are part of it and are sent as typed.
    const std::string address(framework::StringUtils::Trim(email->Value()));
    const AccountError error = co_await call(address, password->Value());
    // Finish destroys the screen, so nothing after it may touch the fields, and the waiting state
    // is left as it is.
    if (!error) co_return Finish(true);
    // The term is set before SetWaiting(false) shows the text, so an earlier problem does not
    // reappear.
    problem->SetTerm(TermFor(error));
    SetWaiting(false);
}

void CredentialsScreen::SetWaiting(bool waiting) {
    submitButton->interactable = !waiting;
    spinner->SetActive(waiting);
    problem->Object().SetActive(!waiting);
}

}  // namespace mibbo::services
