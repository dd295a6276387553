#pragma once

#include "services/push/velmora_android_push_notification.h"

namespace mibbo::services::PushNotification {

/// For a caller that brings its own texts and times: it asks for no permission, has no reminders of its own,
/// and logs nothing.
class PushNotificationManager final {
public:
    Routine CorCheckPushNotificationPermission() const { co_await NextFrame{}; }
    bool IsPushEnabled() const { return true; }
    void InitRemotePushNotification(bool isEnable) { implementation.InitPushNotificationModule(isEnable); }
    bool AddLocalPushNotification(int id, DateTime fireTime, std::string message) {
        return implementation.AddPushNotification(id, fireTime, std::move(message), {});
    }

private:
    Util::VelmoraAndroidPushNotification implementation;
};

}  // namespace mibbo::services::PushNotification
