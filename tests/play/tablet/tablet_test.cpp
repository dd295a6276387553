/*
 * Plays through the panels around the tablet: map, game list, prizes, inventory, missions, video
 * zone and developer keys. A test may seed saved records as --pref options, enters a room, walks
 * the panels with Open, then looks at the scene, the active objects, the traced events or the
 * stored mission record. Open waits for idle after each tap, so its targets must be given in the
 * order in which they come into view.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";

class TabletPlay : public Playthrough {
protected:
    /// Taps each in turn, and lets it arrive.
    void Open(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) Do("tap " + target + "\nwait 0.8\nuntil idle");
    }

    static std::vector<std::string> Stored(const std::string& key, const std::string& json) {
        // Dumping the text as a JSON string quotes and escapes it, so the preference holds a
        // string that itself contains JSON. Missions undoes both layers.
        return {"--pref", key + '=' + Json(json).Dump()};
    }

    static std::vector<std::string> WithRobot() {
        return Stored("PP_LOCAL_DATA",
                      R"({"listGambleCollection": [{"id": 1, "nameKey": "prize_livingroom_robot"}]})");
    }

    static std::vector<std::string> WithMissions(
        std::initializer_list<std::pair<const char*, int>> missions) {
        Json record = Json::Parse(
            R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false, "rewardClaimed": false})");
        // Append fills the array inside record through this reference, so record must be dumped
        // only after the loop.
        Json& list = record.Set("activeMissions", Json::Array{});
        for (const auto& [id, count] : missions) {
            list.Append(Json::Object{
                {"missionId", id}, {"currentProgress", 0}, {"targetCount", count}, {"isCompleted", false}});
        }
        return Stored("DailyMissionSaveData", record.Dump());
    }

    Json Missions() { return Json::Parse(Pref("DailyMissionSaveData").AsString()); }
};

TEST_F(TabletPlay, TheMapMarksWhereMibboIsAndLeadsToEachRoom) {
    Enter("Hallway_Space_Scene");
    std::string marked = "livingroom";
    // The first pair spells out its type, which fixes the element type for the braced ones after
    // it. Each round expects the halo on the room entered last and none yet on the next. The
    // hallway starts with livingroom marked, so livingroom comes last, when the mark has long
    // moved away.
    for (const auto& [room, scene] : {std::pair<std::string, std::string>{"kitchen", "Kitchen_Space_Scene"},
                                      {"bathroom", "BathRoom_Space_Scene"},
                                      {"babyroom", "BabyRoom_Space_Scene"},
                                      {"yard", "Yard_Space_Scene"},
                                      {"livingroom", kLivingRoom}}) {
        Open({"btn_map"});
        EXPECT_TRUE(IsActive("map_" + marked + "/halo"));
        EXPECT_FALSE(IsActive("map_" + room + "/halo"));
        Open({"map_" + room + "/badge"});
        EXPECT_EQ(Scene(), scene);
        EXPECT_FALSE(IsActive("MapUIPanel(Clone)"));
        EXPECT_THAT(TracedNames("event"), IsSupersetOf(std::vector<std::string>{
                                              "userflow_tablet_map_open", "userflow_tablet_map_" + room,
                                              "userflow_tablet_map_close"}));
        marked = room;
    }
}

TEST_F(TabletPlay, TheGameListStartsDressUpWhichCountsForItsMission) {
    std::vector<std::string> options = WithMissions({{"game_Dressup", 1}});
    options.insert(options.end(), {"--locale", "ko_KR"});
    Enter(kLivingRoom, options);
    Open({"btn_tablet"});
    EXPECT_FALSE(IsActive("btn_camera"));
    Open({"btn_game"});
    EXPECT_FALSE(IsActive("btn_game"));
    EXPECT_EQ(TextOf("btn_dressup/caption/label"), "옷 입히기");
    Do("tap btn_dressup\nuntil scene BabyRoom_Ingame_Costume_Scene");
    EXPECT_FALSE(IsActive("btn_missions"));
    EXPECT_THAT(TracedNames("event"), IsSupersetOf({"userflow_tablet_open", "userflow_tablet_game",
                                                    "userflow_tablet_close", "tablet_game"}));

    Do("until idle\nwait 1\ntap dinosaur_set\nwait 1");
    // Putting on the set does not complete the mission; the save below does.
    EXPECT_EQ(Missions()["allMissionsCompleted"], Json(false));
    Do("tap btn_save\nuntil scene BabyRoom_Space_Scene");
    EXPECT_EQ(Missions()["allMissionsCompleted"], Json(true));
}

TEST_F(TabletPlay, AToyOnTheShelfIsNamedAndCanBeTurned) {
    Enter(kLivingRoom, WithRobot());
    Open({"btn_tablet", "btn_prize", "prize_livingroom_robot/toy"});
    EXPECT_THAT(TracedNames("sound"), Contains(testing::HasSubstr("robot")));
    const std::string stand = "PrizeUIPanel(Clone)/prize_preview/stage/turntable/stand";
    const auto turnOnTable = [&] {
        // Cutting stand at its last slash gives the turntable, whose own angle is subtracted so
        // that only the drag is measured. std::remainder folds the difference into -180 to 180: a
        // stand at 350 on a table at 10 gives 340, hence -20.
        const float table = Get(stand.substr(0, stand.rfind('/')))["rotation"].At(1).AsFloat();
        return std::remainder(Get(stand)["rotation"].At(1).AsFloat() - table, 360.f);
    };
    EXPECT_NEAR(turnOnTable(), 0, 0.1);
    Do("drag 0.5 600,360 700,360");
    EXPECT_LT(turnOnTable(), -30);
    // The turn is not kept: a toy closed and opened again faces as it did at first.
    Open({"btn_close_preview", "prize_livingroom_robot/toy"});
    EXPECT_NEAR(turnOnTable(), 0, 0.1);
}

TEST_F(TabletPlay, TheInventoryPreviewsOnlyWhatHasBeenCollected) {
    Enter(kLivingRoom, WithRobot());
    Open({"btn_bag", "btn_inventory", "prize_livingroom_rocket/button"});
    EXPECT_FALSE(IsActive("prize_preview"));
    Open({"prize_livingroom_robot/button"});
    EXPECT_TRUE(IsActive("stand/prize_livingroom_robot(Clone)"));
    Open({"btn_close_preview", "tab_babyroom"});
    EXPECT_TRUE(IsActive("page_babyroom"));
    EXPECT_FALSE(IsActive("page_livingroom"));
    Open({"btn_close_inventory", "btn_close"});
    EXPECT_FALSE(IsActive("overlay_tablet"));
}

TEST_F(TabletPlay, ThreeMissionsEarnOneEggAndTheNextDayBringsNewOnes) {
    Enter(kLivingRoom, WithMissions({{"touch", 3}, {"emotion_dance", 1}, {"enter_Kitchen", 1}}));
    Open({"pr_livingroom_rings", "btn_missions"});
    // One touch of three fills the dial to a third; the lamp and the fishbowl bring the other two.
    EXPECT_NEAR(Get("mission_1/socket/dial")["fields"]["Image"]["fillAmount"].AsFloat(), 1 / 3., 0.01);
    Open({"btn_close", "pr_livingroom_lamp", "pr_livingroom_fishbowl"});
    Open({"btn_mood_phone01", "btn_mood_dance", "btn_missions"});
    EXPECT_TRUE(IsActive("mission_1/tick"));
    EXPECT_TRUE(IsActive("mission_2/tick"));
    // Two of the three missions are done, so nothing can be claimed until the tap on mission_3
    // leads to the kitchen and completes the last.
    EXPECT_FALSE(IsActive("btn_claim"));

    Open({"mission_3", "btn_missions"});
    EXPECT_EQ(Scene(), "Kitchen_Space_Scene");
    Do("tap btn_claim\nuntil scene GamePlayer\nuntil idle");
    EXPECT_EQ(Pref("DailyMissionCompleted"), Json(1));

    // An egg that is left whole still waits on the board.
    Do("tap btn_home\nuntil scene LivingRoom_Space_Scene\nuntil idle");
    Open({"btn_missions"});
    EXPECT_FALSE(IsActive("btn_claim"));
    Do("tap btn_open_egg\nuntil scene GamePlayer\nuntil idle");
    // Seven taps open the egg. The start below passes no mission record, so the opened state it
    // shows must have been saved.
    for (int tap = 0; tap < 7; ++tap) Do("tap Canvas/egg");
    Kill();

    Enter(kLivingRoom);
    Open({"btn_missions"});
    EXPECT_TRUE(IsActive("claimed/opened"));
    EXPECT_FALSE(IsActive("btn_open_egg"));
    EXPECT_FALSE(IsActive("btn_claim"));

    // 86400 seconds are one day, which takes the board from 2027-03-10 to 2027-03-11 and clears
    // the claim and the ticks.
    Do("tap btn_close\nclock +86400");
    Open({"btn_missions"});
    EXPECT_FALSE(IsActive("nest/claimed"));
    EXPECT_FALSE(IsActive("tick"));
    EXPECT_EQ(Missions()["lastResetDate"], Json("2027-03-11"));
    EXPECT_EQ(Missions()["activeMissions"].Size(), 3u);
}

TEST_F(TabletPlay, TheTabletOpensTheVideoZone) {
    Enter(kLivingRoom);
    Open({"btn_tablet", "btn_video"});
    EXPECT_TRUE(IsActive("VideoZoneUIPanel(Clone)"));
    // The count is exact, which a superset match would not check: one visit is expected to trace
    // the event twice.
    EXPECT_EQ(std::ranges::count(TracedNames("event"), "userflow_tablet_video"), 2);
}

TEST_F(TabletPlay, ADeveloperSwapsPanelsAndJumpsToARoom) {
    Enter(kLivingRoom, {"--developer"});
    Open({"key_daily", "key_wash_games"});
    EXPECT_FALSE(IsActive("daily_sheet"));
    EXPECT_TRUE(IsActive("wash_sheet"));
    Open({"btn_bag", "key_places", "key_Kitchen"});
    EXPECT_EQ(Scene(), "Kitchen_Space_Scene");
    EXPECT_FALSE(IsActive("dim"));
}

}  // namespace
}  // namespace mibbo
