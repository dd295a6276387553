#pragma once

// Shows the first event of a list whose conditions hold, follows its link, and keeps its history. It knows
// nothing of the app. The list comes from a server, so nothing in it is a fault: a bad event is logged and
// costs no other.

#include <memory>
#include <vector>

#include "services/events/event_popup_draw.h"
#include "services/events/event_popup_info.h"

namespace mibbo::services {

/// Make one, shared, for each showing: its pop-up keeps it alive.
class EventPopupModule final : public std::enable_shared_from_this<EventPopupModule> {
public:
    using Report = std::function<void(const EventPopupInfo&, std::string)>;
    /// Whether some installed app takes the link.
    using Detector = std::function<bool(const std::string&)>;

    EventPopupModule(std::string urlScheme, bool isAuthorized, std::string countryCode)
        : eventPopupUserData{std::move(urlScheme), isAuthorized, std::move(countryCode)} {}

    /// Raised when no event passes, and when the one shown is closed without OK.
    static Signal<>& onCustomCloseButtonClick();

    /// `button` hears "ok" or "close"; `opened` hears "url" once a link has passed the gate and opened.
    void SetEventAction(Report button, Report opened, AlertAction createAlert);
    void ShowPopup(const Json::Array& events, std::string languageCode, const Detector& detector);

private:
    void Consider(EventPopupInfo info, const Detector& detector);
    void OnClick(bool isOK);
    void OnClickPopupBtnDefault(bool isOK) const;
    void OpenLink(const EventPopupInfo& event) const;
    void SaveHistory(bool isOK) const;

    EventPopupUserData eventPopupUserData;
    /// Those that passed; the first is the one shown.
    std::vector<EventPopupInfo> lstEventPopup;
    /// Of every event in the list, whether or not it passed.
    std::vector<std::string> listedIds;

    Report m_patcherEventAction;
    Report m_patcherEventActionOk;
    AlertAction m_createAlertEventPopupAction;
};

}  // namespace mibbo::services
