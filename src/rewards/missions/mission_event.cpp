/*
 * Takes an event from play, finds which of the day's missions it matches in the table, and moves
 * each of them on by one through DailyMissionManager.
 */
#include "rewards/missions/mission_event.h"

#include "rewards/missions/daily_mission_manager.h"

namespace mibbo::rewards {

void MissionEventManager::ProcessMissionEvent(std::string_view eventId, std::string_view targetId) {
    const auto manager = DailyMissionManager::Instance();
    // The loop runs over a copy, so it stays valid whatever UpdateMissionProgress and the
    // listeners to its signals do to the manager's own list.
    for (const ActiveMissionData& mission : std::vector(manager->GetAllActiveMissions())) {
        const MissionBoardItem* info = manager->GetMissionInfo(mission.missionId);
        if (info && info->Matches(eventId, targetId)) manager->UpdateMissionProgress(mission.missionId, 1);
    }
}

std::vector<ActiveMissionData> MissionEventManager::FindActiveMissionsByIdPrefix(
    std::string_view missionIdPrefix) const {
    const auto manager = DailyMissionManager::Instance();
    std::vector<ActiveMissionData> missions = manager->GetAllActiveMissions();
    // A mission whose id the table does not hold is left out, even if the prefix fits.
    std::erase_if(missions, [&](const ActiveMissionData& mission) {
        return !manager->GetMissionInfo(mission.missionId) ||
               !StartsWithIgnoringCase(mission.missionId, missionIdPrefix);
    });
    return missions;
}

void MissionEvent::Trigger(std::string_view eventId, std::string_view targetId) {
    Log::Info("TriggerMissionEvent: {} {}", eventId, targetId);
    MissionEventManager::Instance()->ProcessMissionEvent(eventId, targetId);
}

}  // namespace mibbo::rewards
