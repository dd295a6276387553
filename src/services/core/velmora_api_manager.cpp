/*
 * Prepares the membership SDK and reports the app's start and its moves to the background.
 * Becoming the lasting instance sets up the SDK and schedules a token refresh; OnStart then sends
 * the opening events and checks for a tapped notification. OnPause sends the context the user left
 * from.
 */
#include "services/core/velmora_api_manager.h"

#include "engine/core/date_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "services/account/membership_manager.h"
#include "services/account/sdk_config.h"
#include "services/ads/admob_manager.h"
#include "services/core/scene_name_helper.h"
#include "services/event_log/velmora_log_sender.h"
#include "services/push/push_notification_manager.h"

namespace mibbo::services {

std::string VelmoraAPIManager::GetAppBackgroundLastContext() const {
    // Asked before the scene, because a full-screen ad leaves the scene's name unchanged beneath
    // it.
    if (AdmobManager::Instance()->InterstitialFullScreenVisible()) return "ad";
    return SceneNameHelper::Normalize(Scenes::CurrentName(), currentGameKey);
}

void VelmoraAPIManager::RefreshToken() {
    constexpr float kDelaySeconds = 2;
    StartAfter(kDelaySeconds, [] {
        MembershipManager::PerformActionWithFreshTokens([](const VIDCallbackResult&) {
            Log::Info("[VelmoraAPIManager] Authorized: {}", MembershipManager::IsAuthorized());
        });
    });
}

void VelmoraAPIManager::OnBecomeInstance() {
    MembershipManager::SetupSDK(SDKConfigFactory::GetMembershipSDKConfiguration());
    RefreshToken();
}

void VelmoraAPIManager::OnStart() {
    AppFirstOpenLogger::Send(*this);
    StartRoutine(Util::PushNotificationManager::Instance()->CorCheckAndLogTappedNotification());
}

void VelmoraAPIManager::OnPause(bool paused) {
    // OnPause also runs on return, which is not reported.
    if (!paused) return;
    StartRoutine(VelmoraLogSender::SendEventLog("app_to_background",
                                                {{"last_context", GetAppBackgroundLastContext()}}));
}

MIBBO_REGISTER(VelmoraAPIManager);

void AppFirstOpenLogger::Send(Component& runner) {
    try {
        runner.StartRoutine(VelmoraLogSender::SendEventLog("start_app"));
        if (StoredSettings::GetInt("isFirstOpenApp") != 0) return;

        runner.StartRoutine(VelmoraLogSender::SendEventLog("ubid"));
        // Set after the routine has been started, so an exception before this point lets the next
        // start try "ubid" again. It does not wait for the event to be accepted.
        StoredSettings::SetInt("isFirstOpenApp", 1);
        // EventPopupConditionChecker reads this text with kEventTimePattern, so the two formats
        // must agree. A text it cannot read counts as the earliest time, which would end the quiet
        // hours at once.
        StoredSettings::SetString("isFirstOpenAppTime", DateTime::Now().Format("yyyyMMddHHmmss"));
        StoredSettings::Save();
    } catch (const std::exception& error) {
        Log::Error("AppFirstOpenLogger Exception: {}", error.what());
    }
}

}  // namespace mibbo::services
