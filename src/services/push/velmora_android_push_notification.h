/*
 * Declares the notification back end that schedules through the platform; constructing one already
 * connects its listener for arrivals, and the remote hook and the tapped id keep the defaults of
 * IPushNotification.
 */
#pragma once

#include "engine/core/signal.h"
#include "services/push/push_notification.h"

namespace mibbo::services::Util {

/// Notifies through the device.
class VelmoraAndroidPushNotification final : public IPushNotification, public Referable {
public:
    VelmoraAndroidPushNotification();

    Routine CorCheckPushNotificationPermission() override;
    bool IsPushEnabled() const override;
    bool AddPushNotification(int id, DateTime fireTime, std::string msg,
                             std::string localizationKey) override;
    bool SendImmediateNotification(int id, std::string title, std::string msg) override;
};

}  // namespace mibbo::services::Util
