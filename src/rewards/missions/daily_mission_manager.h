#pragma once

// Draws three missions for each calendar day and keeps their progress, saving every change.
//
// A new day is noticed only at start-up and by ForceCheckMidnightReset; until then, play counts for the day
// before. A stored record that cannot be read is replaced by a new draw. A hidden mission is never drawn.

#include "engine/scene/component.h"
#include "rewards/missions/daily_mission_save_data.h"
#include "rewards/missions/mission_board_data.h"

namespace mibbo::rewards {

class DailyMissionManager final : public Component {
public:
    static constexpr char SAVE_KEY[] = "DailyMissionSaveData";
    static constexpr std::size_t DAILY_MISSION_COUNT = 3;

    static void Describe(Fields<DailyMissionManager>& fields);
    /// If there is none, one is made, which has no table.
    static Ref<DailyMissionManager> Instance();

    const DailyMissionSaveData& SaveData() const { return saveData; }
    bool IsAllMissionsCompleted() const { return saveData.allMissionsCompleted; }
    bool IsRewardClaimed() const { return saveData.rewardClaimed; }
    /// From the claim until the egg game has given its prize.
    bool IsEggUnopened() const;
    const std::vector<ActiveMissionData>& GetAllActiveMissions() const { return saveData.activeMissions; }
    /// These two are null for an unknown id.
    const MissionBoardItem* GetMissionInfo(std::string_view missionId) const;
    ActiveMissionData* GetActiveMission(std::string_view missionId);

    void UpdateMissionProgress(std::string missionId, int amount);
    /// False unless all are done and the reward is still to be had.
    bool ClaimReward();
    void ForceCheckMidnightReset();
    void ResetDailyMissions();
    void SetMissionBoardData(Asset<MissionBoardData> data);

    /// The mission's id, its progress and its target.
    Signal<const std::string&, int, int> OnMissionProgressUpdated;
    Signal<const std::string&> OnMissionCompleted;
    Signal<> OnAllMissionsCompleted;
    Signal<> OnMissionsReset;

private:
    void OnCreate() override;
    void LoadOrInitializeSaveData();
    std::vector<MissionBoardItem> SelectRandomMissions(std::size_t count) const;
    void CheckAllMissionsCompleted();
    void Save() const;

    Asset<MissionBoardData> missionBoardData;
    DailyMissionSaveData saveData;
};

}  // namespace mibbo::rewards
