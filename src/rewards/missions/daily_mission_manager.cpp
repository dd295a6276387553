/*
 * Holds the day's missions, from the draw through their progress to the claimed reward, as one
 * text in stored settings. The stored day is loaded at creation, or a new one is drawn if it is
 * unreadable, out of date or empty. UpdateMissionProgress moves a mission forward, and the last
 * completion opens the way for ClaimReward. One instance serves all scenes, and signals tell
 * listeners about progress, completion and a new day.
 */
#include "rewards/missions/daily_mission_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/random.h"
#include "engine/storage/stored_settings.h"
#include "shell/games/game_data_key.h"

namespace mibbo::rewards {
namespace {

Ref<DailyMissionManager> _instance;

}  // namespace

void DailyMissionManager::Describe(Fields<DailyMissionManager>& fields) {
    fields("missionBoardData", &DailyMissionManager::missionBoardData);
}

MIBBO_REGISTER(DailyMissionManager);

Ref<DailyMissionManager> DailyMissionManager::Instance() {
    // Relies on OnCreate having set _instance by the time Add returns.
    if (!_instance) SceneObject::Create("DailyMissionManager").Add<DailyMissionManager>();
    return _instance;
}

void DailyMissionManager::OnCreate() {
    // A second manager, such as one placed in a scene loaded later, removes its whole object and
    // leaves the first one's missions untouched.
    if (_instance) return Object().Destroy();
    _instance = this;
    Object().KeepAcrossScenes();
    if (!missionBoardData)
        Log::Warning("[DailyMissionManager] MissionBoardData is null! Please assign it in the inspector.");
    LoadOrInitializeSaveData();
}

void DailyMissionManager::SetMissionBoardData(Asset<MissionBoardData> data) {
    missionBoardData = std::move(data);
    // A manager made by Instance() may have had no table at creation and drawn an empty day, so
    // the draw is repeated now. A day that already has missions is kept.
    if (saveData.activeMissions.empty()) LoadOrInitializeSaveData();
}

void DailyMissionManager::LoadOrInitializeSaveData() {
    const auto stored = DailyMissionSaveData::Parse(StoredSettings::GetString(SAVE_KEY));
    // An empty day was drawn without a table, and would keep the board bare until tomorrow.
    if (!stored || stored->ShouldReset() || stored->activeMissions.empty()) return ResetDailyMissions();
    saveData = *stored;
}

void DailyMissionManager::ForceCheckMidnightReset() {
    if (saveData.ShouldReset()) ResetDailyMissions();
}

void DailyMissionManager::ResetDailyMissions() {
    // The whole record is replaced, so yesterday's progress, completion and claim go together with
    // its missions.
    saveData = {};
    for (const MissionBoardItem& item : SelectRandomMissions(DAILY_MISSION_COUNT))
        saveData.activeMissions.push_back({.missionId = item.missionId, .targetCount = item.targetCount});
    Save();
    OnMissionsReset.Emit();
}

std::vector<MissionBoardItem> DailyMissionManager::SelectRandomMissions(std::size_t count) const {
    if (!missionBoardData) {
        Log::Error("[DailyMissionManager] MissionBoardData is null!");
        return {};
    }
    std::vector<MissionBoardItem> missions = missionBoardData->GetMissionBoardItem();
    if (missions.empty()) Log::Error("[DailyMissionManager] No missions available in MissionBoardData!");
    // The length is tested before hidden entries are dropped. With five entries, one of them
    // hidden, and a count of 3, the five are shuffled, four remain and the first three are kept. A
    // list no longer than the count keeps the table's order.
    if (missions.size() > count) Random::Game().Shuffle(missions);
    // Hidden entries go before the cut; cutting first could leave the day short while visible
    // missions remain.
    std::erase_if(missions, [](const MissionBoardItem& item) { return !item.missionVisable; });
    // The smaller number is used because resize would otherwise fill a short list with blank
    // missions.
    missions.resize(std::min(missions.size(), count));
    return missions;
}

const MissionBoardItem* DailyMissionManager::GetMissionInfo(std::string_view missionId) const {
    if (!missionBoardData || missionId.empty()) return nullptr;
    // Searched from the end, so the last entry wins where an id occurs twice.
    for (const MissionBoardItem& item : missionBoardData->GetMissionBoardItem() | std::views::reverse) {
        if (item.missionId == missionId) return &item;
    }
    return nullptr;
}

// The pointer leads into saveData and holds only until a reset replaces the list. Null means the
// mission is not part of today's set.
ActiveMissionData* DailyMissionManager::GetActiveMission(std::string_view missionId) {
    const auto found = std::ranges::find(saveData.activeMissions, missionId, &ActiveMissionData::missionId);
    return found != saveData.activeMissions.end() ? &*found : nullptr;
}

void DailyMissionManager::UpdateMissionProgress(std::string missionId, int amount) {
    ActiveMissionData* mission = GetActiveMission(missionId);
    if (!mission)
        return Log::Warning("[DailyMissionManager] Mission {} not found in active missions!", missionId);
    // A finished mission takes no more progress, so its completion is not announced twice.
    if (mission->isCompleted) return;
    const bool completed = mission->AddProgress(amount);
    // Listeners may reset the day, so the mission pointer is not used after this call; the outcome
    // was already copied into completed.
    OnMissionProgressUpdated.Emit(missionId, mission->currentProgress, mission->targetCount);
    if (completed) {
        OnMissionCompleted.Emit(missionId);
        CheckAllMissionsCompleted();
    }
    Save();
}

void DailyMissionManager::CheckAllMissionsCompleted() {
    if (!std::ranges::all_of(saveData.activeMissions, &ActiveMissionData::isCompleted)) return;
    // Set and saved before the signal, so a listener finds the finished day already stored.
    saveData.allMissionsCompleted = true;
    Save();
    OnAllMissionsCompleted.Emit();
}

bool DailyMissionManager::ClaimReward() {
    if (!IsAllMissionsCompleted()) {
        Log::Warning("[DailyMissionManager] Cannot claim reward - not all missions completed!");
        return false;
    }
    if (IsRewardClaimed()) {
        Log::Warning("[DailyMissionManager] Reward already claimed!");
        return false;
    }
    saveData.rewardClaimed = true;
    StoredSettings::SetInt(shell::GameDataKey::DailyMissionCompleted, 1);
    // IsEggUnopened reads a claimed reward with 0 here as an egg still waiting, so an older 1 must
    // not survive the claim. The Save below writes these settings together with the mission
    // record.
    StoredSettings::SetInt(shell::GameDataKey::DailyEggCompleted, 0);
    Save();
    return true;
}

bool DailyMissionManager::IsEggUnopened() const {
    return IsRewardClaimed() && StoredSettings::GetInt(shell::GameDataKey::DailyEggCompleted) == 0;
}

void DailyMissionManager::Save() const {
    StoredSettings::SetString(SAVE_KEY, saveData.ToText());
    StoredSettings::Save();
}

}  // namespace mibbo::rewards
