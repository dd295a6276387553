/*
 * Plays the colouring game as a child would, from the easel or the game list through drawing,
 * saving and the reveal to the next page or back to the room. The helpers turn shares of the
 * screen and names of animal parts into touch scripts, so the same test runs at two screen sizes.
 * Sounds and game events are read in stages, and a later check relies on an earlier read having
 * taken what came before it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kRoom = "LivingRoom_Space_Scene";
const std::string kGame = "GamePlayer";

class ColouringPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    /// As one who has had all the login rewards.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        // The fixed seed makes chance repeat from run to run. These go after the caller's options,
        // which are left as they are.
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1", "--seed", "7"});
        Playthrough::Enter(scene, std::move(options));
    }

    /// A point given in shares of the screen, from its top left.
    std::string At(float x, float y) const {
        // Rounded to whole pixels: 0.01 and 0.86 of 1280x720 are 12.8 and 619.2, which gives
        // "13,619".
        return fmt::format("{:.0f},{:.0f}", x * screen.x, y * screen.y);
    }

    /// Mibbo walks left until the easel is in view, and the child taps it.
    void WalkToTheEasel() {
        // The tap is tried before each walk, and the loop ends at the first one that lands. Try
        // reports a miss instead of failing the test, so if eight walks are not enough it is the
        // wait for the scene that fails.
        for (int step = 0; step < 8 && !Try("tap pr_livingroom_easel")["ok"].AsBool(); ++step) {
            Do("down Joystick\nmove " + At(0.01f, 0.86f) + " 0.1\nwait 0.4\nup\nwait 0.3");
        }
        // The cooking game runs in a scene of this name too, so the pens are awaited as the sign
        // that the colouring page is ready.
        AwaitScene(kGame);
        Do("until active pen_9");
    }

    /// Chooses a tool and runs a finger through these parts, in this order, in one stroke.
    void Colour(const std::string& tool, const std::string& parts) {
        Do("tap " + tool + "\ndrag 0.8 " + parts);
    }

    // At reads this, so a test with a parameter sets it before asking for a point. The plain test
    // keeps the default.
    Vec2 screen{1280, 720};
};

TEST_P(ColouringPlay, FromTheEaselToThePraiseThenANewPageAndHome) {
    screen = GetParam();
    Enter(kRoom, {"--size", fmt::format("{}x{}", screen.x, screen.y)});
    WalkToTheEasel();
    // Each page brings an animal at random; the child picks the cat.
    Do("tap animal_picker_button\nwait 0.3\ntap pick_cat\nwait 1");

    Colour("tool_crayon", "head ear_left ear_right muzzle head");
    Do("tap pen_3");
    Colour("tool_paint", "body paw_left tail body");
    Colour("tool_glitter", "tail body paw_right tail");
    Do("tap pen_6");
    Colour("tool_crayon", "belly paw_left paw_right belly");
    Colour("tool_eraser", "belly muzzle belly body");
    // A sticker on the head, and one dropped beside the paper, which goes.
    Do("tap tool_sticker\ndrag 0.6 sticker_btn_sticker_star ear_left head\nwait 0.3");
    Do("drag 0.6 sticker_btn_sticker_heart " + At(0.2f, 0.1f) + "\nwait 0.5");
    EXPECT_TRUE(IsActive("sticker_sticker_star"));
    EXPECT_FALSE(IsActive("sticker_sticker_heart"));
    // Two fingers pinch the animal small, and it comes back.
    Do("down " + At(0.4f, 0.5f) + " 0\ndown " + At(0.6f, 0.5f) + " 1\nmove " + At(0.47f, 0.5f) +
       " 0.3 0\nmove " + At(0.53f, 0.5f) + " 0.3 1\nup 0\nup 1");
    // The fingers start 0.2 of the width apart and end 0.06 apart, 256 pixels down to 76 on the
    // wide screen. The scale is read straight after they lift, before the animal has grown back.
    EXPECT_LT(Get("animal_holder")["scale"].At(0).AsFloat(), 0.8f);
    Do("wait 1.5");
    EXPECT_FLOAT_EQ(Get("animal_holder")["scale"].At(0).AsFloat(), 1);
    // Ends with one step undone, so the picture saved next has been through both undo and redo.
    Do("tap undo\ntap redo\ntap undo");
    Do("tap SaveButton\nuntil active reveal_hand 10\ntap reveal_cover\nuntil active btn_next 10\nwait 1");
    EXPECT_THAT(TracedNames("sound"),
                IsSupersetOf({"zuv2_BGM", "06.vo_zuv2_cat_en", "coloring_pick", "coloring_crayon",
                              "coloring_paint", "coloring_glitter", "coloring_eraser", "coloring_undo",
                              "coloring_save", "coloring_dance"}));
    // An exact list: one entry and one completion, with nothing in between.
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter coloring", "game_complete coloring"));

    // A new page, and another animal.
    Do("tap btn_next\nuntil active pen_9\nuntil idle");
    Do("tap animal_picker_button\nwait 0.3\ntap pick_turtle\nwait 1");
    Do("drag 0.5 shell shell_rim head tail\ntap HomeButton");
    AwaitScene(kRoom);
    // The read above took the first page's events, so this one shows that a new page logs its own
    // entry and that leaving it unsaved logs no completion.
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter coloring"));
    // Drops what was heard so far, so that the next read covers just the second spent in the room.
    TracedNames("sound");
    Do("wait 1");
    EXPECT_THAT(TracedNames("sound"), testing::Not(testing::Contains("coloring_crayon")))
        << "nothing of the game sounds on in the room";
}

TEST_P(ColouringPlay, TheGameListLeadsHereAndKeepingADrawingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Coloring", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    screen = GetParam();
    // The preference is a string that itself holds JSON, so the text is dumped once more to be
    // quoted and escaped. The check at the end undoes both layers: AsString first, then Parse.
    Enter(kRoom, {"--size", fmt::format("{}x{}", screen.x, screen.y), "--locale", "ko_KR", "--pref",
                  "DailyMissionSaveData=" + Json(missions).Dump()});
    for (const std::string button : {"btn_tablet", "btn_game"}) Do("tap " + button + "\nwait 0.8");
    EXPECT_EQ(TextOf("btn_coloring/caption/label"), "색칠 놀이");
    // Its tile is further along the list.
    for (int swipe = 0; swipe < 4 && !Try("tap btn_coloring")["ok"].AsBool(); ++swipe) {
        Do("drag 0.4 " + At(0.75f, 0.55f) + " " + At(0.25f, 0.55f) + "\nwait 0.8");
    }
    AwaitScene(kGame);
    Do("until active pen_9\ntap animal_picker_button\nwait 0.3\ntap pick_lion\nwait 1");
    Colour("tool_crayon", "mane head muzzle head");
    Do("tap SaveButton\nuntil active reveal_hand 10\ntap reveal_cover\nuntil active btn_next 10");
    // The voice clip follows the locale: it ends in "_ko" here and in "_en" in the test above,
    // which sets none.
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"safari2_BGM", "04.vo_safari2_lion_ko"}));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(ColouringPlay, RandomFingersBreakNothing) {
    for (const char* seed : {"1", "2"}) {
        // Starts in the game itself, without the room. The fixture's Enter is bypassed, so the
        // login reward preference has to be given here again.
        Start({"--game", "PaintingGameData", "--seed", seed, "--pref", "EndedLoginRewardKey=1"});
        Do("until idle\nuntil active pen_9\nmonkey 40");
    }
}

// The generator names the runs by size, such as "1280x720", instead of by index.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ColouringPlay, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
