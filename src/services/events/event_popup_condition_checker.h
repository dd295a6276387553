#pragma once

#include "services/events/event_popup_history.h"
#include "services/events/event_popup_info.h"

namespace mibbo::services {

/// Judges whether one event may be shown now, by the history as last read. The event and the user must
/// outlive it. Making it, and each check, throws DataError for a malformed event.
class EventPopupConditionChecker final {
public:
    EventPopupConditionChecker(const EventPopupInfo& info, const EventPopupUserData& user);

    bool IsValidShow() const;

    bool CheckConditionPeriod() const;
    bool CheckConditionLanguage() const;
    bool CheckConditionExpose() const;
    /// A family's first hours with the app are left in peace.
    bool CheckConditionFirstOpenTime() const;
    /// Nobody who is signed in is asked to sign in.
    bool CheckConditionLoginUser() const;
    bool CheckConditionCountry() const;
    bool CheckConditionAppInstalled() const;

private:
    const EventPopupInfo& info;
    const EventPopupUserData& user;
    const EventPopupHistory* history;
};

}  // namespace mibbo::services
