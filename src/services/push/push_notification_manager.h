#pragma once

#include <memory>
#include <string_view>

#include "services/push/push_notification.h"

namespace mibbo::services::Util {

/// Reminds the family to come back, and tells of milestones. A notification is logged as received as soon as
/// the back end accepts it, not when it shows. Main thread only.
class PushNotificationManager final {
public:
    static constexpr char LOCAL_PUSH_ADD_KEY[] = "local_push_add_key";

    /// Lasts for the run, and notifies through the device until told otherwise.
    static PushNotificationManager* Instance();
    void SetImplementation(std::unique_ptr<IPushNotification> other) { implementation = std::move(other); }

    Routine CorCheckPushNotificationPermission() {
        return implementation->CorCheckPushNotificationPermission();
    }
    bool IsPushEnabled() const { return implementation && implementation->IsPushEnabled(); }
    void InitRemotePushNotification(bool isEnable) { implementation->InitPushNotificationModule(isEnable); }

    /// Schedules the reminders of the first two weeks. It is tried once per installation, however it goes.
    void SettingBaseLocalNotification();
    // These two answer whether the notification was accepted, and log nothing.
    bool AddLocalPushNotification(int id, DateTime fireTime, std::string message, std::string textKey = {});
    bool SendImmediateLocalPush(int id, std::string message, std::string title = {});
    /// An empty title is the app's name.
    static void SendImmediate(int id, std::string message, std::string title = {});

    Routine CorCheckAndLogTappedNotification();
    /// Reads "7" and "immediate_7".
    static std::optional<int> TryParseLocalPushIdFromIdentifier(std::string_view identifier);

    /// Follows the device unless a language other than English was chosen. Gives the language's English name.
    static std::string EnsureCorrectLanguage();
    /// For a key that is no term: the fallback, or without one the key.
    static std::string GetTranslationForLocalPush(std::string_view key, std::string_view fallback = {});

private:
    std::unique_ptr<IPushNotification> implementation;
};

}  // namespace mibbo::services::Util
