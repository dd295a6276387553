/*
 * Holds the one account implementation that the header's inline functions forward to, made by the
 * factory on first use. The bridge's more-apps event is passed on through a signal kept here, so
 * listeners need not know the bridge.
 */
#include "services/account/membership_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "services/account/bridge/membership_callback_receiver.h"
#include "services/account/bridge/membership_sdk_factory.h"

namespace mibbo::services::MembershipManager {
namespace {

RunState<std::unique_ptr<IMembership>> implementation;
RunState<Signal<bool, int>> moreAppsClosed;

void OnCloseMoreApps(bool needSync, int platform) {
    Log::Info("MembershipManager onCloseMoreApps");
    moreAppsClosed->Emit(needSync, platform);
}

}  // namespace

IMembership& Implementation() {
    if (!*implementation) {
        *implementation = MembershipSDKFactory::GetMembershipSDK();
        // Connected inside this branch so that the relay is hooked up once for the implementation,
        // not on each call. Listening to onMoreAppsClosedEvent alone does not come through here.
        MembershipEventManager::onMoreAppsCloseEvent().Connect(OnCloseMoreApps);
        const IMembership& made = **implementation;
        Log::Info("MembershipManager cons {}", Types::ShortName(typeid(made)));
    }
    return **implementation;
}

void SetupSDK(const MemebershipSDKConfig& config) {
    Log::Info("SetupSDK");
    Implementation().SetupSDK(config);
}

std::string SDKVersion() {
    return Implementation().SDKVersion() + "\nVelmoraID bridge 5.0.0 (Google)";
}

Signal<bool, int>& onMoreAppsClosedEvent() {
    return *moreAppsClosed;
}

}  // namespace mibbo::services::MembershipManager
