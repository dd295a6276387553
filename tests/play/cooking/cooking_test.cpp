/*
 * Plays the cooking game from choosing vegetables to feeding, once with the pot and once with the
 * pan, each at its own screen size. Positions are asked for just before they are touched, since
 * they depend on the screen and on the stage of the game. One long method carries a dish to the
 * praise, and the tests around it check the ways in, the sounds and events, the replay and the
 * daily mission.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

const std::string kKitchen = "Kitchen_Space_Scene";

// One pairing of screen and vessel. The vessel is the name of the object tapped to choose it, and
// its part after "choice_" also names the test.
struct Run {
    IVec2 screen;
    std::string vessel;
};

class CookingPlay : public Playthrough, public testing::WithParamInterface<Run> {
protected:
    std::string Point(const Json& target) const {
        return fmt::format("{:.0f},{:.0f}", target["x"].AsFloat(), target["y"].AsFloat());
    }

    /// What a touch reaches whose path holds `part`.
    std::vector<Json> Touchable(const std::string& part) {
        std::vector<Json> found;
        // Held in a local so that the reply outlives the loop over its items; a temporary inside
        // the range expression could be destroyed before the first pass.
        const Json reply = Do("targets");
        for (const Json& target : reply["targets"].Items())
            if (target["path"].StringOr("").find(part) != std::string::npos) found.push_back(target);
        // Kept in the order of the reply, which callers rely on when they pick by index. Empty if
        // nothing matches.
        return found;
    }

    /// From the greeting to the praise, as a child would: three vegetables diced, cooked, seasoned, served
    /// and fed.
    void PlayToPraise() {
        // The ASSERT checks below return from this method, which is why it must be void. They do
        // not end the test that called it.
        Do("until active ingredient_panel 20\nwait 1.5");
        const std::vector<Json> shelf = Touchable("cooking_shelf_cell");
        // The loop below takes cells 2, 3 and 4, so five are needed.
        ASSERT_GE(shelf.size(), 5u);
        for (std::size_t i = 2; i < 5; ++i) Do("down " + Point(shelf[i]) + "\nwait 0.4\nup");
        Do("wait 1.5\ntap btn_finish_select\nuntil active btn_finish_cut 5\nwait 1.5");
        // The pieces are listed anew before each tap, and the index moves on with the count: with
        // three pieces, chop 4 taps piece 1. The loop stops after 16 taps, or sooner if no piece
        // can be touched.
        for (int chop = 0; chop < 16; ++chop) {
            std::vector<Json> pieces = Touchable("board_pieces/");
            if (pieces.empty()) break;
            Do("tap " + Point(pieces[chop % pieces.size()]) + "\nwait 0.5");
        }
        Do("tap btn_finish_cut\nwait 2\ntap " + GetParam().vessel + "\nwait 2");
        const Json knife = Target("kitchenknife");
        ASSERT_FALSE(knife.IsNull());
        const float x = knife["x"].AsFloat(), y = knife["y"].AsFloat();
        // Draws the knife left by a fifth of the screen at the same height, which is 256 pixels on
        // the 1280 screen.
        Do(fmt::format("drag 0.6 {:.0f},{:.0f} {:.0f},{:.0f}", x, y, x - 0.2f * GetParam().screen.x, y));
        Do("until active btn_finish_cook 6\nwait 1");

        // The vessel on the stove has another name than the button that chose it.
        const std::string vessel = GetParam().vessel == "choice_pot" ? "stew_pot" : "frying_pan";
        const Json cooking = Target(vessel);
        const float cx = cooking["x"].AsFloat(), cy = cooking["y"].AsFloat();
        // A stirring stroke without lifting: around a centre of 640,400 it runs to 700,400, then
        // 640,350, then 580,400.
        Do(fmt::format("drag 1.2 {0:.0f},{1:.0f} {2:.0f},{1:.0f} {0:.0f},{3:.0f} {4:.0f},{1:.0f}", cx, cy,
                       cx + 60, cy - 50, cx - 60));
        Do("tap condiment_chili\nwait 3\ntap btn_finish_cook\nwait 2");
        const std::vector<Json> dishes = Touchable("cooking_dish_cell");
        // Taking the front of an empty list would be undefined behaviour.
        ASSERT_FALSE(dishes.empty());
        Do("tap " + Point(dishes.front()) +
           "\nuntil active btn_finish_dish 3\ntap btn_finish_dish\nwait 1.5");
        // Looked up again under the same name, as the vessel may no longer be where it was
        // stirred.
        const Json held = Target(vessel);
        ASSERT_FALSE(held.IsNull());
        const float hx = held["x"].AsFloat(), hy = held["y"].AsFloat();
        // Carries the vessel left by 0.35 of the width, 448 pixels on the 1280 screen, and keeps
        // the finger down through the wait of 4 before letting go.
        Do(fmt::format("down {:.0f},{:.0f}\nmove {:.0f},{:.0f} 0.6\nwait 4\nup", hx, hy,
                       hx - 0.35f * GetParam().screen.x, hy));
        Do("until active btn_finish_game 6");
        // Three spoonfuls at most, fewer if the spoon goes away. The spoon, the food and the mouth
        // are found afresh each time, and if one cannot be touched the loop ends and the wait for
        // the replay button decides.
        for (int spoonful = 0; spoonful < 3 && IsActive("feeding_spoon"); ++spoonful) {
            const Json spoon = Target("feeding_spoon");
            const std::vector<Json> dish = Touchable("container_");
            const Json mouth = Target("mouth");
            if (spoon.IsNull() || dish.empty() || mouth.IsNull()) break;
            Do("down " + Point(spoon) + "\nmove " + Point(dish.front()) + " 0.5\nwait 0.2\nmove " +
               Point(mouth) + " 0.5\nup\nwait 2.5");
        }
        Do("until active btn_replay 20\nwait 2");
    }

    /// The sounds heard since the last look, and the game's analytics events.
    std::pair<std::vector<std::string>, std::vector<std::string>> SoundsAndEvents() {
        std::vector<std::string> sounds, events;
        const Json reply = Do("trace");
        for (const Json& entry : reply["trace"].Items()) {
            const std::string kind = entry["kind"].StringOr(""), name = entry["name"].StringOr("");
            if (kind == "sound") sounds.push_back(name);
            // Other analytics events are left out, so callers see just the start, the completion
            // and the exit.
            if (kind == "event" && (name == "game_enter" || name == "game_complete" || name == "exit_game"))
                events.push_back(name);
        }
        return {sounds, events};
    }
};

TEST_P(CookingPlay, FromTheChoppingBoardToThePraiseThenAgainAndHome) {
    Enter(kKitchen,
          {"--seed", "3", "--size", fmt::format("{}x{}", GetParam().screen.x, GetParam().screen.y)});
    // The first command empties the trace, so what was heard in the kitchen does not count for the
    // game.
    Do("trace\ntap pr_chopboard_Grp");
    AwaitScene("GamePlayer");
    PlayToPraise();
    const auto [heard, events] = SoundsAndEvents();
    EXPECT_THAT(heard,
                IsSupersetOf({"01_greeting", "02_vegetable_drop", "03_cutting", "04_cooking_select",
                              "05_vegetable_in", "07_hotsauce", "09_plate_in", "11_done", "12_spoon_in"}));
    EXPECT_THAT(heard, Contains(GetParam().vessel == "choice_pot" ? "10_plate_fried" : "10_plate_stew"));
    EXPECT_THAT(events, IsSupersetOf({"game_enter", "game_complete"}));

    Do("tap btn_replay\nuntil active ingredient_panel 20");
    EXPECT_FALSE(IsActive("feeding_spoon")) << "the replay starts clean";
    // Pieces cut in the first round must not be left on the board.
    EXPECT_TRUE(Touchable("board_pieces/").empty());
    Do("tap HomeButton");
    AwaitScene(kKitchen);
    EXPECT_THAT(SoundsAndEvents().second, Contains("exit_game"));
}

TEST_P(CookingPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Cooking", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    Enter(kKitchen,
          {"--locale", "ko_KR", "--size", fmt::format("{}x{}", GetParam().screen.x, GetParam().screen.y),
           "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    Do("tap btn_tablet\nwait 0.8\ntap btn_game\nwait 0.8");
    // The newest game is at the far end of the list.
    for (int swipe = 0; swipe < 4 && Target("btn_cooking").IsNull(); ++swipe) {
        Do(fmt::format("drag 0.5 {},{} {},{}\nwait 1", GetParam().screen.x * 3 / 4, GetParam().screen.y / 2,
                       GetParam().screen.x / 8, GetParam().screen.y / 2));
    }
    Do("tap btn_cooking\nwait 0.8");
    AwaitScene("GamePlayer");
    PlayToPraise();
    EXPECT_THAT(SoundsAndEvents().first, Contains("cooking1_ko"));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_P(CookingPlay, RandomFingersBreakNothing) {
    // The vessel only picks the seed here, so the two runs try different random touches.
    Start({"--game", "CookingGameData", "--seed", GetParam().vessel == "choice_pot" ? "1" : "2", "--size",
           fmt::format("{}x{}", GetParam().screen.x, GetParam().screen.y)});
    Do("until idle\nmonkey 60");
}

INSTANTIATE_TEST_SUITE_P(PotOnAPhonePanOnATablet, CookingPlay,
                         testing::Values(Run{{1280, 720}, "choice_pot"}, Run{{1024, 768}, "choice_pan"}),
                         [](const auto& run) {
                             // "choice_" is seven characters long, so "choice_pot" gives
                             // "1280x720_pot". A vessel name shorter than that would make substr
                             // throw.
                             return fmt::format("{}x{}_{}", run.param.screen.x, run.param.screen.y,
                                                run.param.vessel.substr(7));
                         });

}  // namespace
}  // namespace mibbo
