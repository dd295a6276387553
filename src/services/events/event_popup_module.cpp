#include "services/events/event_popup_module.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "services/account/link_behind_gate.h"
#include "services/events/event_popup_condition_checker.h"

namespace mibbo::services {
namespace {

namespace History = EventPopupHistoryFileManager;

constexpr double eventPopupDelayNextTimeHour = 1;
constexpr double eventPopupExposePeriod = 3;

RunState<Signal<>> customClose;

EventPopupHistory HistoryAfterShowing(const EventPopupInfo& event, bool isOK) {
    const std::string type = TextOf(event.Expose().At("type"));
    const EventPopupHistory* before = History::Find(event.Id());
    int count = before ? before->exposeValue : event.Expose().At("value").AsInt();
    double restHours = 0;
    if (type == "times") {
        restHours = eventPopupDelayNextTimeHour;
        if (count > 0) --count;
    } else if (type == "until_ok") {
        restHours = eventPopupDelayNextTimeHour;
        if (isOK) count = 0;
    } else if (type == "period") {
        restHours = eventPopupExposePeriod;
    }
    return {event.Id(), DateTime::Now().AddHours(restHours).Format(kEventTimePattern), count};
}

}  // namespace

Signal<>& EventPopupModule::onCustomCloseButtonClick() {
    return *customClose;
}

void EventPopupModule::SetEventAction(Report button, Report opened, AlertAction createAlert) {
    m_patcherEventAction = std::move(button);
    m_patcherEventActionOk = std::move(opened);
    m_createAlertEventPopupAction = std::move(createAlert);
}

void EventPopupModule::ShowPopup(const Json::Array& events, std::string languageCode,
                                 const Detector& detector) {
    eventPopupUserData.languageCode = std::move(languageCode);
    eventPopupUserData.presentDateTime = DateTime::Now();
    History::ReadEventHistoryFile();
    for (const Json& event : events) {
        try {
            Consider({event}, detector);
        } catch (const DataError& error) {
            Log::Error("Parsing json error : {}", error.what());
        }
    }
    if (lstEventPopup.empty()) return customClose->Emit();

    const auto drawer = std::make_shared<EventPopupDraw>(lstEventPopup.front().Dialog());
    drawer->onClickPopup.Connect([self = shared_from_this()](bool isOK) { self->OnClick(isOK); });
    drawer->DrawPopup(m_createAlertEventPopupAction);
}

void EventPopupModule::Consider(EventPopupInfo info, const Detector& detector) {
    listedIds.push_back(info.Id());
    if (!info.Dialog().Has("type")) throw DataError(info.Id() + " has no dialog to draw");
    if (const Json* scheme = info.Condition().Find("check_scheme"); scheme && detector)
        info.isDetectAppInstalled = detector(TextOf(*scheme));
    if (EventPopupConditionChecker(info, eventPopupUserData).IsValidShow())
        lstEventPopup.push_back(std::move(info));
}

void EventPopupModule::OnClick(bool isOK) {
    OnClickPopupBtnDefault(isOK);
    try {
        SaveHistory(isOK);
    } catch (const std::runtime_error& error) {
        return Log::Error("[EventPopup] The history was not saved: {}", error.what());
    }
    if (!isOK) customClose->Emit();
}

void EventPopupModule::OnClickPopupBtnDefault(bool isOK) const {
    const EventPopupInfo& event = lstEventPopup.front();
    m_patcherEventAction(event, isOK ? "ok" : "close");
    if (isOK && !event.Url().empty() && !eventPopupUserData.IsOwnLink(event.Url())) OpenLink(event);
}

void EventPopupModule::OpenLink(const EventPopupInfo& event) const {
    // The link comes from a server and leads out of the app, so a grown-up lets it go, as with the
    // settings' links. Only a web link leaves: an app's own scheme is not handed to the opener.
    Log::Info("[EventPopup] bindURL{}", event.Url());
    OpenLinkBehindGate(event.Url(),
                       [self = shared_from_this(), event] { self->m_patcherEventActionOk(event, "url"); });
}

void EventPopupModule::SaveHistory(bool isOK) const {
    const EventPopupInfo& shown = lstEventPopup.front();
    std::vector lines{HistoryAfterShowing(shown, isOK)};
    for (const std::string& id : listedIds) {
        if (const EventPopupHistory* kept = History::Find(id); kept && id != shown.Id())
            lines.push_back(*kept);
    }
    History::CreateSaveHistoryList(lines);
    History::SaveEventHistoryFile();
}

}  // namespace mibbo::services
