#pragma once

#include "framework/singletons/persistent_singleton.h"
#include "rewards/missions/daily_mission_save_data.h"

namespace mibbo::rewards {

/// Advances the day's missions by what happens in play.
class MissionEventManager final : public framework::PersistentSingleton<MissionEventManager> {
public:
    /// Every open mission that matches goes one step on.
    void ProcessMissionEvent(std::string_view eventId, std::string_view targetId = {});
    void TriggerMissionEvent(std::string_view eventId, std::string_view targetId = {}) {
        ProcessMissionEvent(eventId, targetId);
    }
    std::vector<ActiveMissionData> FindActiveMissionsByIdPrefix(std::string_view missionIdPrefix) const;
};

namespace MissionEvent {

void Trigger(std::string_view eventId, std::string_view targetId = {});

}  // namespace MissionEvent

}  // namespace mibbo::rewards
