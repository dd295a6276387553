/*
 * Carries notifications to the platform and logs those that arrive with a known text key. A
 * scheduled notification takes its key along in `data` behind a prefix, which LogArrival cuts off
 * again to look up the term. Immediate ones carry no data, so LogArrival passes over them.
 */
#include "services/push/velmora_android_push_notification.h"

#include "engine/core/log.h"
#include "engine/text/terms.h"
#include "platform/device/notifications.h"
#include "platform/device/permissions.h"

namespace mibbo::services::Util {
namespace {

constexpr std::string_view kKeyPrefix = "localization_key=";
// Keeps an immediate notification from replacing a scheduled one of the same id.
constexpr int kImmediateIdOffset = 10000;

void LogArrival(const platform::Notification& notification) {
    // "localization_key=local_noti_day3" yields "local_noti_day3"; data without the prefix is
    // ignored.
    if (!notification.data.starts_with(kKeyPrefix)) return;
    const std::string key = notification.data.substr(kKeyPrefix.size());
    if (!Terms::Has(key)) return;
    Log::Info("[PushNotification] Received notification with key: {}, translated: {}", key,
              Terms::Translate(key));
}

}  // namespace

VelmoraAndroidPushNotification::VelmoraAndroidPushNotification() {
    platform::Notifications::Arrived().Connect(this, LogArrival);
}

Routine VelmoraAndroidPushNotification::CorCheckPushNotificationPermission() {
    platform::Permissions::Request(platform::Permission::Notifications);
    // The pause is fixed, so IsPushEnabled may still be false when the routine ends with the
    // prompt open.
    co_await Seconds{0.1};
    co_await NextFrame{};
}

bool VelmoraAndroidPushNotification::IsPushEnabled() const {
    return platform::Permissions::IsGranted(platform::Permission::Notifications);
}

// The title is translated at this moment, so a later change of language does not alter it.
bool VelmoraAndroidPushNotification::AddPushNotification(int id, DateTime fireTime, std::string msg,
                                                         std::string localizationKey) {
    return platform::Notifications::Schedule({
        .id = id,
        .title = Terms::Translate("App_Name"),
        .text = std::move(msg),
        .due = fireTime,
        .data = localizationKey.empty() ? "" : std::string(kKeyPrefix) + localizationKey,
    });
}

// Id 7 goes out as 10007, so scheduled ids have to keep clear of the shifted range.
bool VelmoraAndroidPushNotification::SendImmediateNotification(int id, std::string title, std::string msg) {
    return platform::Notifications::Schedule({
        .id = id + kImmediateIdOffset,
        .title = title.empty() ? Terms::Translate("App_Name") : std::move(title),
        .text = std::move(msg),
        .due = DateTime::Now(),
        .data = "",
    });
}

}  // namespace mibbo::services::Util
