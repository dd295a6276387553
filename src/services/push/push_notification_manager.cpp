/*
 * Schedules the fixed reminders, sends immediate notifications and reports both to analytics,
 * while an IPushNotification does the delivery. SettingBaseLocalNotification settles the language,
 * passes each translated reminder to the back end and logs those it accepts. Instance() sets the
 * back end when it makes the manager; one made otherwise needs SetImplementation before it
 * schedules or sends.
 */
#include "services/push/push_notification_manager.h"

#include <charconv>

#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "framework/text/string_utils.h"
#include "platform/device/locale.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/push/velmora_android_push_notification.h"

namespace mibbo::services::Util {
namespace {

struct Reminder {
    int id;
    int daysLater;
    int hour;
};

// Days and hours count from the start of the scheduling day: {4, 7, 17} is due seven days later at
// 17:00, with the text of "local_noti_day7". Each lies at least a day ahead, so none is past when
// it is scheduled.
constexpr Reminder kReminders[] = {{1, 1, 10}, {2, 3, 10}, {3, 5, 10}, {4, 7, 17}, {5, 14, 17}};

RunState<std::unique_ptr<PushNotificationManager>> instance;

void LogReceived(int id) {
    FirebaseAnalyticsManager::Instance()->LogPushNotiReceived(
        FirebaseAnalyticsManager::GetPushTypeFromId(id));
}

}  // namespace

PushNotificationManager* PushNotificationManager::Instance() {
    if (!*instance) {
        *instance = std::make_unique<PushNotificationManager>();
        (*instance)->SetImplementation(std::make_unique<VelmoraAndroidPushNotification>());
    }
    return instance->get();
}

void PushNotificationManager::SettingBaseLocalNotification() {
    if (StoredSettings::GetInt(LOCAL_PUSH_ADD_KEY) != 0) return;
    // Has to come before the loop, since the texts are translated now and not when they show.
    EnsureCorrectLanguage();

    const DateTime today = DateTime::Today();
    for (const auto [id, daysLater, hour] : kReminders) {
        const std::string key = fmt::format("local_noti_day{}", daysLater);
        if (AddLocalPushNotification(id, today.AddDays(daysLater).AddHours(hour), Terms::Translate(key), key))
            LogReceived(id);
    }
    StoredSettings::SetInt(LOCAL_PUSH_ADD_KEY, 1);
    StoredSettings::Save();
}

bool PushNotificationManager::AddLocalPushNotification(int id, DateTime fireTime, std::string message,
                                                       std::string textKey) {
    return implementation->AddPushNotification(id, fireTime, std::move(message), std::move(textKey));
}

bool PushNotificationManager::SendImmediateLocalPush(int id, std::string message, std::string title) {
    // The back end takes the title before the message, the reverse of this method's order. Both
    // are strings, so a mix-up would compile.
    return implementation->SendImmediateNotification(id, std::move(title), std::move(message));
}

void PushNotificationManager::SendImmediate(int id, std::string message, std::string title) {
    if (Instance()->SendImmediateLocalPush(id, std::move(message), std::move(title))) LogReceived(id);
}

Routine PushNotificationManager::CorCheckAndLogTappedNotification() {
    if (!implementation) co_return;
    if (const std::optional<int> id = implementation->TappedNotificationId(); id && IsPushEnabled())
        FirebaseAnalyticsManager::Instance()->LogPushNotiTapped(
            FirebaseAnalyticsManager::GetPushTypeFromId(*id));
    co_await NextFrame{};
}

// Accepts nothing but a whole number after the prefix: " immediate_7 " is trimmed and gives 7,
// while "7a", "immediate_", an empty text or a number too large for an int gives none.
std::optional<int> PushNotificationManager::TryParseLocalPushIdFromIdentifier(std::string_view identifier) {
    constexpr std::string_view kImmediate = "immediate_";
    identifier = framework::StringUtils::Trim(identifier);
    if (identifier.starts_with(kImmediate)) identifier.remove_prefix(kImmediate.size());

    int id = 0;
    const char* end = identifier.data() + identifier.size();
    const auto [stop, error] = std::from_chars(identifier.data(), end, id);
    return error == std::errc() && stop == end ? std::optional(id) : std::nullopt;
}

std::string PushNotificationManager::EnsureCorrectLanguage() {
    const std::string chosen = Terms::StoredLanguageName();
    const std::string& device = platform::Locale::Language();
    // `chosen` is a language's name, whereas `device` and Terms::Language() are codes, so only
    // those two are compared with each other.
    if ((chosen.empty() || chosen == "English") && device != Terms::Language()) Terms::SetLanguage(device);
    return std::string(Terms::LanguageName());
}

std::string PushNotificationManager::GetTranslationForLocalPush(std::string_view key,
                                                                std::string_view fallback) {
    // Can change the language of Terms as a side effect, not just that of this text.
    EnsureCorrectLanguage();
    return Terms::Has(key) ? Terms::Translate(key) : std::string(fallback.empty() ? key : fallback);
}

}  // namespace mibbo::services::Util
