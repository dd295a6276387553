/*
 * Counts a mission's progress up to its target, and turns a day's record into JSON text and back.
 * ToText writes the same keys that Parse asks for, so a key renamed in one of them alone leaves
 * stored records unreadable. Parse takes the values as they stand and does not check that the
 * flags agree with the counts.
 */
#include "rewards/missions/daily_mission_save_data.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace mibbo::rewards {
namespace {

constexpr int kIndent = 4;

}  // namespace

bool ActiveMissionData::AddProgress(int amount) {
    if (isCompleted) return true;
    // The cut at the target is what lets the next line test for equality: at 2 of 3, an amount of
    // 5 gives 3 and completes the mission.
    currentProgress = std::min(currentProgress + amount, targetCount);
    isCompleted = currentProgress == targetCount;
    return isCompleted;
}

std::string DailyMissionSaveData::GetTodayDateString() {
    return DateTime::Today().Format("yyyy-MM-dd");
}

std::optional<DailyMissionSaveData> DailyMissionSaveData::Parse(std::string_view text) {
    try {
        const Json data = Json::Parse(text);
        DailyMissionSaveData record;
        for (const Json& mission : data.At("activeMissions").Items()) {
            record.activeMissions.push_back(
                {mission.At("missionId").AsString(), mission.At("currentProgress").AsInt(),
                 mission.At("targetCount").AsInt(), mission.At("isCompleted").AsBool()});
        }
        // A new record starts with today's date, so the stored one must replace it; otherwise
        // yesterday's record would look like today's to ShouldReset.
        record.lastResetDate = data.At("lastResetDate").AsString();
        record.allMissionsCompleted = data.At("allMissionsCompleted").AsBool();
        record.rewardClaimed = data.At("rewardClaimed").AsBool();
        return record;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string DailyMissionSaveData::ToText() const {
    Json::Array missions;
    for (const ActiveMissionData& mission : activeMissions) {
        missions.emplace_back(Json::Object{{"missionId", mission.missionId},
                                           {"currentProgress", mission.currentProgress},
                                           {"targetCount", mission.targetCount},
                                           {"isCompleted", mission.isCompleted}});
    }
    const Json data = Json::Object{{"activeMissions", missions},
                                   {"lastResetDate", lastResetDate},
                                   {"allMissionsCompleted", allMissionsCompleted},
                                   {"rewardClaimed", rewardClaimed}};
    return data.Dump(kIndent);
}

}  // namespace mibbo::rewards
