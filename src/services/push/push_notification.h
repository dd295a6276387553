#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"

namespace mibbo::services::Util {

/// What shows notifications. The two sending calls answer whether the notification was accepted, which does
/// not depend on the permission.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;

    /// Asks, but does not wait for the answer.
    virtual Routine CorCheckPushNotificationPermission() = 0;
    /// The hook for remote notifications, of which the app has none.
    virtual void InitPushNotificationModule(bool /*isEnable*/) {}
    virtual bool IsPushEnabled() const = 0;
    virtual bool AddPushNotification(int id, DateTime fireTime, std::string msg,
                                     std::string localizationKey) = 0;
    /// An empty title is the app's name.
    virtual bool SendImmediateNotification(int id, std::string title, std::string msg) = 0;
    /// The notification whose tap opened the app, on a device where one can.
    virtual std::optional<int> TappedNotificationId() const { return std::nullopt; }
};

}  // namespace mibbo::services::Util
