/*
 * Turns each bridge request into a screen, a question or a service call, and its outcome into a
 * message for the receiver. Request answers go through Answer, which packs the result with the
 * request's identifier, and then through Send, which delivers it by name a frame later. The
 * screens share one rule, kept in Show: while one is up, no other opens. Success answers read the
 * current session, so whatever changes it has to finish first.
 */
#include "services/account/kit/account_kit.h"

#include "engine/assets/assets.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/terms.h"
#include "platform/overlay/dialogs.h"
#include "services/account/bridge/error_code.h"
#include "services/account/bridge/membership_results.h"
#include "services/account/kit/account_client.h"
#include "services/account/kit/account_screen.h"
#include "services/account/kit/account_session.h"

namespace mibbo::services::AccountKit {
namespace {

using namespace JsonConstant;

Routine Send(std::string entryPoint, Json argument) {
    // The wait lets the requester finish its own call before the answer arrives, even when the
    // outcome is known at once. The receiver is looked up only afterwards, and without one the
    // message is dropped.
    co_await NextFrame{};
    const Ref<SceneObject> receiver = Scenes::Find(kReceiverName);
    if (!receiver) co_return;
    for (const Ref<Component>& component : receiver->GetAll<Component>())
        CallByName(*component, entryPoint, argument);
}

void Answer(const Request& request, const Json& value) {
    // The result is dumped to text first and then placed in the envelope, which is dumped again. A
    // passed gate has the value {"result":true} as a string, not as a nested object.
    const Json message = Json::Object{{JSON_IDENTIFIER, request.identifier}, {JSON_VALUE, value.Dump()}};
    StartTask(Send(request.entryPoint, message.Dump()));
}

void AnswerSuccess(const Request& request) {
    const AccountSession& session = AccountSession::Current();
    // After a sign-out this is still a success, but with an empty token and an empty responseText.
    Answer(request, Json::Object{{"success", true},
                                 {"isSuccess", true},
                                 {"accessToken", session.accessToken},
                                 {"responseText", session.IsSignedIn() ? session.Profile().Dump() : ""}});
}

/// False when the screen is dismissed, or when another one is up.
Task<bool> Show(std::string screen) {
    // A refused screen looks like a dismissed one: a login request made while the gate is up is
    // answered as cancelled.
    if (AccountScreen::AnyShown()) co_return false;
    SceneObject& object = Assets::Load<Template>("services/account/" + screen)->Instantiate();
    // Without this a scene change could take the screen away while its outcome is still awaited.
    object.KeepAcrossScenes();
    // The future is copied out before the wait, because the screen destroys itself when it
    // finishes and a reference into it would dangle.
    const Future<bool> outcome = object.Get<AccountScreen>()->Outcome();
    co_return co_await outcome;
}

Routine AnswerAfterScreen(Request request, std::string screen) {
    const bool finished = co_await Show(screen);
    finished ? AnswerSuccess(request) : Answer(request, Json::Object{{"isAuthCancelled", true}});
}

Routine AnswerAfterCall(Request request, Task<AccountError> call) {
    const AccountError error = co_await call;
    if (!error) co_return AnswerSuccess(request);
    Answer(request, Json::Object{{"error", ErrorConverter::GetErrorMessage(error.code)}});
}

Routine RunGate(Request request) {
    const bool passed = co_await Show("ParentalGate");
    // A dismissed gate and a wrong code both give false, so the requester cannot tell them apart.
    Answer(request, Json::Object{{JSON_RESULT, passed}});
}

Routine RunLogOutQuestion(Request request) {
    // Stays true when nobody is signed in: no question is shown, LogOut returns without doing
    // anything, and the answer is SIGN_OUT all the same.
    bool confirmed = true;
    if (AccountSession::Current().IsSignedIn()) {
        const Future<bool> choice =
            platform::Dialogs::Show({.title = Terms::Translate("sign_out"),
                                     .message = Terms::Translate("account_sign_out_question"),
                                     .okLabel = Terms::Translate("sign_out"),
                                     .cancelLabel = Terms::Translate("account_stay")});
        confirmed = co_await choice;
    }
    if (confirmed) AccountClient::LogOut();
    const RequestType status = confirmed ? RequestType::SIGN_OUT : RequestType::USER_CANCLE;
    Answer(request, Json::Object{{JSON_STATUS, static_cast<int>(status)}});
}

Routine RunMoreApps() {
    // The outcome is not looked at, so the closing message follows either way. It carries no
    // identifier, since no Request started it.
    co_await Show("MoreApps");
    co_await Send("OnMoreAppsClosedCallback", {});
}

}  // namespace

void SetUp(bool testMode, int timeoutSeconds) {
    AccountClient::SetUp(testMode, timeoutSeconds);
}

void LogIn(Request request) {
    StartTask(AnswerAfterScreen(std::move(request), "LogInScreen"));
}
void SignUp(Request request) {
    StartTask(AnswerAfterScreen(std::move(request), "SignUpScreen"));
}

void ShowProfile(Request request) {
    // Decided once, when the request comes in. Without a session the parent gets the login screen,
    // and completing it counts as success for this request too.
    const bool signedIn = AccountSession::Current().IsSignedIn();
    StartTask(AnswerAfterScreen(std::move(request), signedIn ? "ProfileScreen" : "LogInScreen"));
}

void FetchUserInfo(Request request) {
    StartTask(AnswerAfterCall(std::move(request), AccountClient::FetchProfile()));
}

void RefreshTokens(Request request, bool force) {
    StartTask(AnswerAfterCall(std::move(request), AccountClient::RefreshTokens(force)));
}

void LogOut(Request request) {
    // Comes before the answer, so that the answer no longer holds the old token.
    AccountClient::LogOut();
    AnswerSuccess(request);
}

void ConfirmLogOut(Request request) {
    StartTask(RunLogOutQuestion(std::move(request)));
}
void ShowGate(Request request) {
    StartTask(RunGate(std::move(request)));
}
void ShowMoreApps() {
    StartTask(RunMoreApps());
}

}  // namespace mibbo::services::AccountKit
