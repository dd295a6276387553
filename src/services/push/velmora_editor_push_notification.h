#pragma once

#include "engine/core/log.h"
#include "services/push/push_notification.h"

namespace mibbo::services::Util {

/// For running without a device: asks for nothing, accepts whatever has a text, and only logs it.
class VelmoraEditorPushNotification : public IPushNotification {
public:
    Routine CorCheckPushNotificationPermission() override { co_await NextFrame{}; }
    bool IsPushEnabled() const override { return true; }

    bool AddPushNotification(int id, DateTime fireTime, std::string msg,
                             std::string /*localizationKey*/) override {
        Log::Info("[Push]{} date :{} / {}", id, fireTime.ToString(), msg);
        return !msg.empty();
    }

    bool SendImmediateNotification(int id, std::string title, std::string msg) override {
        Log::Info("[Editor] Immediate Notification - ID: {}, Title: {}, Msg: {}", id, title, msg);
        return !msg.empty();
    }
};

}  // namespace mibbo::services::Util
