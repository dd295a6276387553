/*
 * Answers what the parent can do at this moment by putting the connection before the membership
 * state, and keeps the country flag that SetGeoIP stores.
 */
#include "services/account/settings/velmora_membership_utils.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "services/account/membership_manager.h"
#include "services/native/velmora_native_popup_controller.h"
#include "services/version_file/velmora_patcher_module.h"

namespace mibbo::services::VelmoraMembershipUtils {
namespace {

RunState<bool> _isAvailableCountry;

}  // namespace

bool CheckNetworkState() {
    return VelmoraPatcherModule::IsEnableInternet();
}

bool IsEnableInternet() {
    if (CheckNetworkState()) return true;
    // Comes up on each failed call, so code that only wants to know the state should use
    // CheckNetworkState.
    VelmoraNativePopupController::ShowPopupNormal("", "network_not_connected", [] {});
    return false;
}

bool IsAuthorized() {
    // Offline, the && stops before the manager, so this call does not make the account
    // implementation either.
    return CheckNetworkState() && MembershipManager::IsAuthorized();
}

bool IsFirstLogin() {
    return IsAuthorized() && StoredSettings::GetInt("orv_first_login") == 0;
}

void SetGeoIP(bool state) {
    *_isAvailableCountry = state;
    Log::Info("Set Geo IP : {}", state ? "True" : "False");
}

bool isAvailableCountry() {
    return *_isAvailableCountry;
}

}  // namespace mibbo::services::VelmoraMembershipUtils
