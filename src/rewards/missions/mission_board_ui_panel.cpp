/*
 * Shows the day's missions as cells and, once all are done, a button that claims an egg and goes
 * on to the egg game. The panel holds no mission state of its own: it reads DailyMissionManager
 * and redraws on its signals, wholly after a reset and cell by cell on progress. A cell is tied to
 * its mission by the id given in SetupMission, which OnProgress later looks for.
 */
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/text/string_utils.h"
#include "rewards/egg/egg_game_data.h"
#include "rewards/missions/daily_mission_manager.h"
#include "rewards/tablet/menu_actions.h"
#include "shell/common/common_utilities.h"
#include "shell/games/game_data_key.h"
#include "shell/hud/ui_panel.h"

namespace mibbo::rewards {

/// One mission on the board: its picture, which leads to where it can be done, and a tick once it is.
class MissionBoardItemUI final : public Component {
public:
    static void Describe(Fields<MissionBoardItemUI>& fields) {
        fields("missionButton", &MissionBoardItemUI::missionButton).Required();
        fields("missionIcon", &MissionBoardItemUI::missionIcon).Required();
        fields("checkMark", &MissionBoardItemUI::checkMark).Required();
        fields("progressDial", &MissionBoardItemUI::progressDial).Required();
    }

    void SetupMission(shell::UIPanel& board, const MissionBoardItem& info, const ActiveMissionData& data) {
        missionBoardUiPanel = board;
        currentMissionId = data.missionId;
        destination = info.mssionSceneName;
        missionIcon->picture = info.missionIcon;
        ShowProgress(data.currentProgress, data.targetCount);
        UpdateCompletionStatus(data.isCompleted);
        Object().SetActive(true);
    }

    void ShowProgress(int progress, int target) {
        // Both are made float before the division, so 1 of 3 fills a third rather than nothing. A
        // target below 1 counts as 1, which avoids a division by zero.
        progressDial->fillAmount = static_cast<float>(progress) / static_cast<float>(std::max(target, 1));
    }

    void UpdateCompletionStatus(bool completed) {
        missionButton->interactable = !completed;
        checkMark->SetActive(completed);
    }

    void SetEmpty() {
        // The id must go too, or OnProgress could still find this hidden cell by the mission it
        // showed before.
        currentMissionId.clear();
        Object().SetActive(false);
    }

    const std::string& GetMissionId() const { return currentMissionId; }

private:
    void OnCreate() override { missionButton->onClick.Connect(this, &MissionBoardItemUI::OnClick); }

    void OnClick() {
        PlayButtonClick();
        if (destination.empty()) return;
        if (destination.starts_with("gameplayer_")) {
            // "gameplayer_abc" is split at the underscore and its second piece, "abc", is the key.
            // The key itself can hold no underscore, since what follows one would be dropped.
            GoToHostedGame(std::string(framework::StringUtils::Split(destination, '_').at(1)));
        } else {
            GoToScene(destination);
        }
        missionBoardUiPanel->Hide();
    }

    Ref<shell::UIPanel> missionBoardUiPanel;
    Ref<Button> missionButton;
    Ref<Image> missionIcon;
    Ref<SceneObject> checkMark;
    Ref<Image> progressDial;
    std::string currentMissionId;
    std::string destination;
};

/// The day's three missions, and the egg that all three earn.
class MissionBoardUiPanel final : public shell::UIPanel {
public:
    static void Describe(Fields<MissionBoardUiPanel>& fields) {
        fields.Inherit<UIPanel>();
        fields("missionItemUIs", &MissionBoardUiPanel::missionItemUIs).Required();
        fields("rewardSection", &MissionBoardUiPanel::rewardSection).Required();
        fields("claimRewardButton", &MissionBoardUiPanel::claimRewardButton).Required();
        fields("rewardOverlayUI", &MissionBoardUiPanel::rewardOverlayUI).Required();
        fields("unopenedEgg", &MissionBoardUiPanel::unopenedEgg).Required();
        fields("openedEgg", &MissionBoardUiPanel::openedEgg).Required();
        fields.Call("OpenEgg", &MissionBoardUiPanel::OpenEgg);
        fields.Call("DebugResetDailyMission", &MissionBoardUiPanel::DebugResetDailyMission);
    }

    void OnSpawn() override {
        UIPanel::OnSpawn();
        RefreshUI();
    }

private:
    static DailyMissionManager& Missions() { return *DailyMissionManager::Instance(); }

    void OnCreate() override {
        UIPanel::OnCreate();
        claimRewardButton->onClick.Connect(this, &MissionBoardUiPanel::OnClaimRewardButtonClicked);
        Missions().OnMissionProgressUpdated.Connect(this, &MissionBoardUiPanel::OnProgress);
        Missions().OnMissionCompleted.Connect(this, [](const std::string& id) {
            Log::Info("[MissionBoardUiPanel] Mission completed: {}", id);
        });
        Missions().OnAllMissionsCompleted.Connect(this, &MissionBoardUiPanel::UpdateRewardUI);
        Missions().OnMissionsReset.Connect(this, &MissionBoardUiPanel::RefreshUI);
    }

    // A day that has changed while the game ran is noticed here, on opening the board; if new
    // missions are drawn, OnMissionsReset brings RefreshUI.
    void OnShowStart() override { Missions().ForceCheckMidnightReset(); }

    void RefreshUI() {
        const std::vector<ActiveMissionData>& today = Missions().GetAllActiveMissions();
        for (std::size_t i = 0; i < missionItemUIs.size(); ++i) {
            // Missions fill the cells in order. A cell is emptied when there are fewer missions
            // than cells, or when the table does not know the mission's id.
            const auto* info = i < today.size() ? Missions().GetMissionInfo(today[i].missionId) : nullptr;
            if (info) {
                missionItemUIs[i]->SetupMission(*this, *info, today[i]);
            } else {
                missionItemUIs[i]->SetEmpty();
            }
        }
        UpdateRewardUI();
    }

    // Until all are done neither part shows; then the claim section does; after the claim the
    // overlay takes its place. The eggs are set each time, even under a hidden overlay, and
    // exactly one of them is active.
    void UpdateRewardUI() {
        rewardSection->SetActive(Missions().IsAllMissionsCompleted() && !Missions().IsRewardClaimed());
        rewardOverlayUI->SetActive(Missions().IsRewardClaimed());
        unopenedEgg->SetActive(Missions().IsEggUnopened());
        openedEgg->SetActive(!Missions().IsEggUnopened());
    }

    void OnProgress(const std::string& missionId, int progress, int target) {
        for (const Ref<MissionBoardItemUI>& cell : missionItemUIs) {
            if (cell->GetMissionId() != missionId) continue;
            cell->ShowProgress(progress, target);
            // Completion is worked out from the numbers, since the signal carries no flag: 3 of 3
            // ticks the cell, and 2 of 3 leaves its button usable.
            cell->UpdateCompletionStatus(progress >= target);
        }
    }

    void OnClaimRewardButtonClicked() {
        if (!Missions().IsAllMissionsCompleted())
            return Log::Warning("[MissionBoardUiPanel] Cannot claim reward - not all missions completed!");
        if (Missions().IsRewardClaimed())
            return Log::Warning("[MissionBoardUiPanel] Reward already claimed!");
        // Touch is tested before ClaimReward, so a tap while touch is blocked does not use up the
        // reward. A refused claim leaves the panel as it was.
        if (!shell::CommonUtilities::canTouch || !Missions().ClaimReward()) return;
        UpdateRewardUI();
        OpenEgg();
    }

    void OpenEgg() {
        if (!shell::CommonUtilities::canTouch) return;
        PlayButtonClick();
        // The flag is shared and must be cleared before the game is entered, or a value left from
        // an earlier visit would still stand.
        shell::GameDataKey::FromTimerEgg = false;
        GoToHostedGame(EggGameData::kKey);
    }

    void DebugResetDailyMission() {
        StoredSettings::DeleteKey(shell::GameDataKey::DailyMissionCompleted);
        Missions().ResetDailyMissions();
    }

    std::vector<Ref<MissionBoardItemUI>> missionItemUIs;
    Ref<SceneObject> rewardSection;
    Ref<Button> claimRewardButton;
    Ref<SceneObject> rewardOverlayUI;
    /// The overlay shows one of these. The first leads back to an egg that was claimed and left whole.
    Ref<SceneObject> unopenedEgg;
    Ref<SceneObject> openedEgg;
};

MIBBO_REGISTER(MissionBoardItemUI);
MIBBO_REGISTER(MissionBoardUiPanel);

}  // namespace mibbo::rewards
