#include "services/events/velmora_event_popup_manager.h"

#include <set>

#include "engine/storage/stored_settings.h"
#include "framework/language/system_language.h"
#include "services/account/settings/velmora_membership_utils.h"
#include "services/core/app_settings.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"
#include "services/events/event_popup_module.h"
#include "services/native/velmora_native_manager.h"
#include "services/native/velmora_native_popup_controller.h"
#include "services/version_file/velmora_patch_data_container.h"
#include "services/version_file/velmora_patcher_module.h"

namespace mibbo::services {
namespace {

/// The login reward stores 1 here when its last day is over.
constexpr std::string_view kEndedLoginRewardKey = "EndedLoginRewardKey";

/// The links among the events' "check_scheme" that some app takes. Asking is slow, so it is done ahead.
Task<std::set<std::string>> FindInstalledApps(Json::Array events) {
    std::set<std::string> installed;
    for (const Json& event : events) {
        const std::string link = event["condition"]["check_scheme"].StringOr();
        const bool found = co_await VelmoraNativeManager::DetectAppInstalled(link);
        if (found) installed.insert(link);
    }
    co_return installed;
}

void Report(std::string name, Json::Object data) {
    VelmoraAPIManager::Instance()->StartRoutine(
        VelmoraLogSender::SendEventLog(std::move(name), std::move(data)));
}

}  // namespace

MIBBO_REGISTER(VelmoraEventPopupManager);

void VelmoraEventPopupManager::OnCreate() {
    if (VelmoraPatcherModule::IsFirstTimeOpenToday() && StoredSettings::GetInt(kEndedLoginRewardKey) != 0)
        ShowEventPopup();
}

void VelmoraEventPopupManager::ShowEventPopup() {
    VelmoraPatcherModule::SetFirstTimeOpenToday(false);
    StartRoutine(CorShowEventPopup());
}

Routine VelmoraEventPopupManager::CorShowEventPopup() {
    if (!VelmoraMembershipUtils::CheckNetworkState()) co_return;
    const auto popups = std::make_shared<EventPopupModule>(
        VelmoraSettingAppInfomation::Instance()->AppURLScheme, VelmoraMembershipUtils::IsAuthorized(),
        VelmoraNativeManager::GetCountryCodeFromNative());
    popups->SetEventAction(PatcherEvent, PatcherEventOk, VelmoraNativePopupController::ShowPopupCustom);
    co_await NextFrame{};

    const std::optional<Json::Array> events = VelmoraPatchDataContainer::Current().joEventListData;
    if (!events) co_return;
    const std::set<std::string> installed = co_await FindInstalledApps(*events);
    // Events speak to parents, so the child's content language does not count.
    const std::string language(framework::LanguageCode::GetCode(framework::DeviceLanguage()));
    popups->ShowPopup(*events, language, [&](const std::string& link) { return installed.contains(link); });
}

void VelmoraEventPopupManager::PatcherEvent(const EventPopupInfo& info, std::string buttonType) {
    Report("patcher_event", {{"event_id", info.Id()}, {"button", std::move(buttonType)}});
}

void VelmoraEventPopupManager::PatcherEventOk(const EventPopupInfo& info, std::string jumpType) {
    Report("patcher_event_ok", {{"event_id", info.Id()}, {"type", std::move(jumpType)}});
}

}  // namespace mibbo::services
