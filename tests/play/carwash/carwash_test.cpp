/*
 * Plays the toy car wash by touch from the choice of a car to the praise, and checks the sounds
 * and events traced and the daily mission saved. The station functions must run in the order
 * PlayToPraise gives them, for each ends by waiting for a sign that its work is done. Reading
 * sounds or events takes them out of the trace, so each expectation covers only what happened
 * since the last reading of that kind.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kGame = "Garden_Ingame_ToycarWash_Scene";
const std::string kYard = "Yard_Space_Scene";

/// Each station is a function that plays it by touch and waits for the next.
class CarwashPlay : public Playthrough {
protected:
    /// As one who has had all the login rewards.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1"});
        Playthrough::Enter(scene, std::move(options));
    }

    /// A point of something as seen, in shares of its width and height from its middle.
    std::string On(const std::string& name, float x, float y) {
        // A null target would give meaningless coordinates, so it stops the test by name instead.
        // The shares run from -0.5 to 0.5: on a backdrop 1280 wide with its middle at 640, -0.42
        // gives 102 and 0.42 gives 1178.
        const Json seen = Target(name);
        if (seen.IsNull()) throw std::runtime_error(name + " is out of reach");
        return fmt::format("{:.0f},{:.0f}", seen["x"].AsFloat() + x * seen["w"].AsFloat(),
                           seen["y"].AsFloat() + y * seen["h"].AsFloat());
    }

    /// The hand shows each station's task as soon as it can be done, while nobody touches.
    void AwaitHint() { Do("until active hint 20"); }

    /// Holds on and rubs to and fro for so many seconds.
    void Rub(const std::string& held, int seconds) {
        // Both ends are worked out before the press, so the strokes stay put even if the thing
        // held follows the finger. Each second is two strokes of half a second, so 8 seconds make
        // 16.
        const std::string left = On(held, -0.25f, 0), right = On(held, 0.25f, 0.05f);
        Do("down " + held);
        for (int second = 0; second < seconds; ++second) Do("move " + left + " 0.5\nmove " + right + " 0.5");
        Do("up");
    }

    void Foam() {
        AwaitHint();
        // The brush must be in hand before Rub measures it, or On would throw or give a place it
        // is about to leave.
        Do("tap lever\nuntil active brush_in_hand 5\nwait 1.2");
        Rub("small_brush", 8);
        Do("until active water_station 5");
    }

    /// Two sweeps, left past the bar's far mark and back past its near one, each time.
    void Rinse() {
        AwaitHint();
        // The ends are taken from the backdrop, not the bar, so the sweeps span 84 percent of its
        // width on either shape of screen.
        const std::string farLeft = On("backdrop", -0.42f, 0), farRight = On("backdrop", 0.42f, 0);
        Do("down water_bar");
        for (int sweep = 0; sweep < 2; ++sweep) Do("move " + farLeft + " 0.6\nmove " + farRight + " 0.6");
        Do("up\nuntil sound ending 2\nuntil active clear 1");
    }

    void Polish() {
        AwaitHint();
        // No lever comes first here: the brush is rubbed where it stands once the hint shows.
        Rub("big_brush", 7);
        Do("until active dry_station 5");
    }

    void Dry() {
        AwaitHint();
        // Waiting for a sound does not use it up: "dry" is still expected in the trace after the
        // praise.
        Do("tap lever\nuntil sound dry 2");
    }

    void AwaitPraise() { Do("until sound praise_cheer 20\nwait 1.2"); }

    // Cars are numbered from 1 to 4, and the choice of cars must be on screen when this is called.
    void PlayToPraise(int car) {
        Do(fmt::format("wait 0.1\ntap car_{}", car));
        Foam();
        Rinse();
        Polish();
        Dry();
        AwaitPraise();
    }
};

// The screen size is a parameter here only, so the tests on CarwashPlay itself run once and not
// once for each screen.
class CarwashPlayOnScreen : public CarwashPlay, public testing::WithParamInterface<IVec2> {};

// Over the two screens, each of the four cars is washed once.
TEST_P(CarwashPlayOnScreen, FromTheYardsToyCarToThePraiseThenAgainAndHome) {
    // The wide screen washes cars 1 and 2, the other one 3 and 4.
    const int firstCar = GetParam().x == 1280 ? 1 : 3;
    Enter(kYard, {"--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("tap pr_yard_toycar");
    AwaitScene(kGame);

    PlayToPraise(firstCar);
    // Voices count from 0 and cars from 1, so car 3 speaks with voice2. The vector's type is
    // spelled out because the list mixes literals with a formatted string.
    EXPECT_THAT(TracedNames("sound"),
                IsSupersetOf(std::vector<std::string>{"toycarwash_bgm",
                                                      "boing1",
                                                      "select",
                                                      "room_transition",
                                                      "open door",
                                                      "transition1",
                                                      "door close",
                                                      "up",
                                                      "lever",
                                                      "down",
                                                      "cover",
                                                      "brush",
                                                      "rub",
                                                      "bubble",
                                                      "swipe",
                                                      "washstand",
                                                      "water",
                                                      "ending",
                                                      "going up",
                                                      "irondoor",
                                                      "bbodeudeuk",
                                                      "dry",
                                                      "yay",
                                                      fmt::format("voice{}_en", firstCar - 1)}));
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter carwash", "game_complete carwash"));

    Do("tap btn_replay");
    AwaitScene(kGame);
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter carwash")) << "a replay logs no exit";

    PlayToPraise(firstCar + 1);
    EXPECT_THAT(TracedNames("sound"), testing::Contains(fmt::format("voice{}_en", firstCar)));
    Do("tap btn_home");
    AwaitScene(kYard);
    // The second game_enter was read after the replay, so this list begins with the completion.
    EXPECT_THAT(GameEvents(), ElementsAre("game_complete carwash", "exit_game carwash_exit step7_ending"));
}

// The size becomes the test's name, so no two values may be the same.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, CarwashPlayOnScreen,
                         testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

TEST_F(CarwashPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_ToycarWash", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    // The missions are JSON kept inside a string setting, so Dump quotes and escapes them, and the
    // check at the end parses the string it reads back.
    Enter("LivingRoom_Space_Scene",
          {"--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    Do("tap btn_tablet\nwait 0.8\ntap btn_game\nwait 0.8");
    // The list of games is swiped along until the car wash is in view.
    Do("drag 0.6 900,420 250,420\nwait 1\ntap btn_carwash");
    AwaitScene(kGame);
    PlayToPraise(4);

    EXPECT_THAT(TracedNames("sound"), testing::Contains("voice3_ko"));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(CarwashPlay, RandomFingersBreakNothing) {
    // Nothing is expected outright: the test fails only if a command does. The seeds are fixed so
    // that a run can be repeated.
    for (const char* seed : {"1", "2"}) {
        Enter(kGame, {"--seed", seed});
        Do("monkey 40");
    }
}

}  // namespace
}  // namespace mibbo
