/*
 * Receives the kit's calls on a single lasting scene object and forwards each message unchanged to
 * CallbackManager, which does the parsing and matching. The closing of the more-apps page carries
 * no message, so it becomes an event for its listeners instead.
 */
#include "services/account/bridge/membership_callback_receiver.h"

#include "engine/core/run_state.h"
#include "services/account/bridge/callback_manager.h"
#include "services/account/kit/account_kit.h"

namespace mibbo::services {
namespace {

RunState<Ref<MembershipCallbackReceiver>> instance;
RunState<Signal<bool, int>> moreAppsClose;

}  // namespace

MIBBO_REGISTER(MembershipCallbackReceiver);

void MembershipCallbackReceiver::Describe(Fields<MembershipCallbackReceiver>& fields) {
    // The strings are the contract with the kit: the requests built in MembershipAndroid name
    // these methods, so a change on one side must be made on the other.
    fields.Call("OnVIDCallback", &MembershipCallbackReceiver::OnVIDCallback);
    fields.Call("OnAndroidVIDCallback", &MembershipCallbackReceiver::OnAndroidVIDCallback);
    fields.Call("OnBooleanResultCallback", &MembershipCallbackReceiver::OnBooleanResultCallback);
    fields.Call("OnStatusResult", &MembershipCallbackReceiver::OnStatusResult);
    fields.Call("OnMoreAppsClosedCallback", &MembershipCallbackReceiver::OnMoreAppsClosedCallback);
}

Ref<MembershipCallbackReceiver> MembershipCallbackReceiver::Instance() {
    // Adding the component runs OnCreate, which fills the shared reference. That is why it is read
    // again below.
    if (!*instance) SceneObject::Create(AccountKit::kReceiverName).Add<MembershipCallbackReceiver>();
    return *instance;
}

void MembershipCallbackReceiver::OnCreate() {
    // A second receiver destroys its own object and leaves the first registered, so an answer is
    // not handled twice.
    if (*instance) return Object().Destroy();
    *instance = this;
    Object().KeepAcrossScenes();
}

void MembershipCallbackReceiver::OnVIDCallback(const std::string& message) {
    CallbackManager::VIDCallback(message);
}

void MembershipCallbackReceiver::OnAndroidVIDCallback(const std::string& message) {
    CallbackManager::AndroidVIDCallback(message);
}

void MembershipCallbackReceiver::OnBooleanResultCallback(const std::string& message) {
    CallbackManager::OnBooleanResultCallback(message);
}

void MembershipCallbackReceiver::OnStatusResult(const std::string& message) {
    CallbackManager::OnStatusResultCallback(message);
}

void MembershipCallbackReceiver::OnMoreAppsClosedCallback() {
    MembershipEventManager::MoreAppsCloseCallback();
}

Signal<bool, int>& MembershipEventManager::onMoreAppsCloseEvent() {
    return *moreAppsClose;
}

void MembershipEventManager::MoreAppsCloseCallback() {
    // Listeners get the same two values, true and 1, at every closing.
    moreAppsClose->Emit(true, 1);
}

}  // namespace mibbo::services
