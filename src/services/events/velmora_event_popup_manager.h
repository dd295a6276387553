#pragma once

#include "engine/scene/component.h"
#include "services/events/event_popup_info.h"

namespace mibbo::services {

/// Shows at most one event pop-up a day: when it is created on the day's first opening, and only once the
/// login reward has ended. Offline, the day's chance is used up.
class VelmoraEventPopupManager final : public Component {
public:
    void ShowEventPopup();

    static void PatcherEvent(const EventPopupInfo& info, std::string buttonType);
    static void PatcherEventOk(const EventPopupInfo& info, std::string jumpType);

private:
    void OnCreate() override;
    static Routine CorShowEventPopup();
};

}  // namespace mibbo::services
