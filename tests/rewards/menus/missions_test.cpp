/*
 * Follows daily missions from the draw through progress to the single reward, and from a card or a
 * finished game back to its mission. Each test hands a small table to a new DailyMissionManager,
 * then drives it through MissionEvent, direct calls or game events. The record in StoredSettings
 * outlives the manager, so a second StartWith() in a test acts as a restart over the same
 * progress.
 */
#include <set>

#include "rewards/menus/menu_fixture.h"
#include "rewards/missions/daily_mission_manager.h"
#include "rewards/missions/mission_event.h"
#include "shell/games/game_data_key.h"
#include "video/playback/video_events.h"

namespace mibbo::rewards {

class MissionsTest : public MenuTest {
protected:
    // By default one event finishes the mission, and an empty target accepts an event with
    // whatever parameter, or with none.
    static MissionBoardItem Mission(std::string id, int count = 1, std::string target = {}) {
        MissionBoardItem item;
        item.missionId = std::move(id);
        item.targetCount = count;
        item.targetParameter = std::move(target);
        return item;
    }

    /// As at a start of the app.
    static DailyMissionManager& StartWith(std::vector<MissionBoardItem> missions) {
        // Destroyed immediately, so the old manager is gone before the new one exists and cannot
        // hear the same events. References from an earlier StartWith() are invalid from here on.
        if (const auto old = Scenes::Find<DailyMissionManager>()) old->Object().DestroyNow();
        const auto table = std::make_shared<MissionBoardData>();
        table->m_listMissionBoardItem = std::move(missions);
        return SceneObject::Create("missions").Add<DailyMissionManager>([&](DailyMissionManager& manager) {
            manager.SetMissionBoardData(table);
        });
    }

    // The set sorts the ids, so tests need not know the order of the draw, and it folds
    // duplicates, so a mission drawn twice shows as a smaller size.
    static std::set<std::string> Drawn(const DailyMissionManager& manager) {
        std::set<std::string> ids;
        for (const auto& mission : manager.GetAllActiveMissions()) ids.insert(mission.missionId);
        return ids;
    }
};

TEST_F(MissionsTest, AHiddenMissionIsNeverDrawnWhateverTheTablesSize) {
    // Two visible missions are fewer than the three drawn for a day, so this table would tempt a
    // draw to fill up with the hidden one.
    std::vector table{Mission("hidden"), Mission("a"), Mission("b")};
    table.front().missionVisable = false;
    EXPECT_THAT(Drawn(StartWith(table)), testing::ElementsAre("a", "b"));

    table.insert(table.end(), {Mission("c"), Mission("d")});
    DailyMissionManager& manager = StartWith(table);
    std::set<std::string> seen;
    // Four visible missions compete for three places. If the draws are even, a given mission is
    // left out of all thirty with a chance of only (1/4)^30, so the check on the full set is
    // stable.
    for (int day = 0; day < 30; ++day) {
        manager.ResetDailyMissions();
        ASSERT_EQ(Drawn(manager).size(), 3u);
        seen.merge(Drawn(manager));
    }
    EXPECT_THAT(seen, testing::ElementsAre("a", "b", "c", "d"));
}

TEST_F(MissionsTest, AnUnreadableRecordIsDrawnAnew) {
    // Three kinds of damage: text that breaks off, valid JSON of the wrong type, and the right
    // outline with a number where a mission belongs.
    for (const char* stored :
         {"{\"activeMis", "[]", R"({"activeMissions": [7], "lastResetDate": "2027-03-10"})"}) {
        StoredSettings::SetString(DailyMissionManager::SAVE_KEY, stored);
        EXPECT_THAT(Drawn(StartWith({Mission("a")})), testing::ElementsAre("a")) << stored;
    }
}

TEST_F(MissionsTest, AnEventAdvancesEveryMissionWhoseIdAndTargetBeginIt) {
    // A count of 9 keeps the touch missions unfinished, so completion cannot hide a surplus step.
    const std::vector table{Mission("touch", 9), Mission("touch_kitchen", 9, "pr_toast"), Mission("film")};
    StartWith(table);
    // Case is ignored, so the first event advances both touch missions. The second has the wrong
    // parameter for touch_kitchen and the third has none, so they advance touch alone: 3 against
    // 1. The last is shorter than the id film, and so does not begin with it.
    MissionEvent::Trigger("TOUCH_Kitchen_Space_Scene", "PR_Toaster");
    MissionEvent::Trigger("touch_kitchen", "pr_kettle");
    MissionEvent::Trigger("touch_kitchen");
    MissionEvent::Trigger("fil");

    DailyMissionManager& restarted = StartWith(table);
    EXPECT_EQ(restarted.GetActiveMission("touch")->currentProgress, 3);
    EXPECT_EQ(restarted.GetActiveMission("touch_kitchen")->currentProgress, 1);
    EXPECT_EQ(restarted.GetActiveMission("film")->currentProgress, 0);
}

TEST_F(MissionsTest, TheLastStepCompletesTheDayOnceAndTheRewardIsClaimedOnce) {
    DailyMissionManager& manager = StartWith({Mission("a", 2)});
    // All three signals write into one list, which checks their order relative to each other as
    // well as their number.
    std::vector<std::string> heard;
    manager.OnMissionProgressUpdated.Connect(
        [&](const std::string&, int done, int of) { heard.push_back(fmt::format("{}/{}", done, of)); });
    manager.OnMissionCompleted.Connect([&](const std::string& id) { heard.push_back(id); });
    manager.OnAllMissionsCompleted.Connect([&] { heard.emplace_back("all"); });

    MissionEvent::Trigger("a");
    EXPECT_FALSE(manager.ClaimReward());
    // One step is left of two, so the surplus is cut off and 2/2 is reported, followed by the
    // mission and then the whole day. The trigger after it finds the mission complete and reports
    // nothing.
    manager.UpdateMissionProgress("a", 5);
    MissionEvent::Trigger("a");
    EXPECT_THAT(heard, testing::ElementsAre("1/2", "2/2", "a", "all"));
    EXPECT_TRUE(manager.ClaimReward());
    EXPECT_FALSE(manager.ClaimReward());
    // Still 1, so the refused second claim was not counted.
    EXPECT_EQ(StoredSettings::GetInt(shell::GameDataKey::DailyMissionCompleted), 1);
}

TEST_F(MissionsTest, ACardLeadsToItsHostedGame) {
    // A bare scene stands in the store under the name the card leads to, so the test covers the
    // way there and not the game.
    store->Put({"scene", "GamePlayer"}, R"({"name": "scene"})");
    MissionBoardItem cooking = Mission("game_Cooking");
    // The name carries two things: the part before the underscore leads to the GamePlayer scene,
    // despite its lower case, and the rest becomes the data key.
    cooking.mssionSceneName = "gameplayer_CookingGameData";
    StartWith({cooking});
    TapAndWait("btn_missions");
    EXPECT_FALSE(Shows("mission_2"));
    Tap("mission_1");
    // The board goes away with the tap itself, before the scene load has settled.
    EXPECT_FALSE(Shows("mission_1"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Scenes::CurrentName(), "GamePlayer");
    EXPECT_EQ(shell::GameDataKey::DataKey, "CookingGameData");
}

TEST_F(MissionsTest, AFinishedGameOrFilmCountsForItsOwnMission) {
    using GameName = services::CommonConstant::GameName;
    DailyMissionManager& manager =
        StartWith({Mission("game_Bathe"), Mission("game_Dressup"), Mission("film")});
    // The reporter turns the events below into mission progress, so it must be in place before the
    // first is emitted.
    Place(R"({"name": "reporter", "components": [{"type": "MissionReporter"}]})");
    video::VideoEvents::FilmWatched().Emit();
    services::GameEvents::OnResultUIShowed().Emit(GameName::Dressup);
    EXPECT_TRUE(manager.GetActiveMission("game_Dressup")->isCompleted);
    // Film and Dressup are done by now and Bathe is still open; its praise popup, a different
    // event from the result screen, completes the set.
    EXPECT_FALSE(manager.IsAllMissionsCompleted());
    services::GameEvents::OnPraisePopupOpened().Emit(GameName::Bathe);
    EXPECT_TRUE(manager.IsAllMissionsCompleted());
}

}  // namespace mibbo::rewards
