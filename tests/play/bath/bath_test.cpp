/*
 * Plays the bath game from the tub through drying and lotion to the praise, holding and rubbing
 * things as a finger would. The helpers follow the order of the game, and most end by waiting for
 * a sign that the next step can begin. The tests then compare the traced sounds and game events
 * with what was played.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kGame = "BathRoom_Ingame_BathGame";
const std::string kBathroom = "BathRoom_Space_Scene";

/// Each step of the game is a function that plays it and waits for the next.
class BathPlay : public Playthrough {
protected:
    /// As one who has had all the login rewards.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1"});
        Playthrough::Enter(scene, std::move(options));
    }

    /// A point given in shares of the screen, from its top left.
    std::string At(float x, float y) const {
        // On a screen of 1280 by 720, At(0.5f, 0.15f) gives "640,108".
        return fmt::format("{:.0f},{:.0f}", x * screen.x, y * screen.y);
    }

    /// Takes hold of something, and moves it to and fro over Mibbo's face.
    void Rub(const std::string& held, int seconds) {
        Do("down " + held);
        // A second is two strokes of half a second, so four seconds with the sponge are eight
        // strokes.
        for (int second = 0; second < seconds; ++second) {
            Do("move " + At(0.45f, 0.36f) + " 0.5\nmove " + At(0.55f, 0.42f) + " 0.5");
        }
        Do("up");
    }

    void SoapAndRinse() {
        Rub("sponge", 4);
        // A limit of 0 leaves no more time: the rubbing itself must have been enough.
        Do("until sound \"hair done\" 0");
        Do("drag 1.5 shower_head " + At(0.5f, 0.15f) + ' ' + At(0.45f, 0.15f) +
           "\nuntil sound ending_touch 3");
    }

    void GoToDryRoom() { Do("tap NextButton\nuntil active hint"); }

    void Dry() {
        Rub("drier", 6);
        Rub("towel", 5);
        Do("until active lotion 3");
    }

    void PutOnLotion() {
        Rub("lotion", 7);
        // The hint tells that enough lotion is on. Rubbing it in before that would come too early.
        Do("until active hint 1");
        Rub("mibbo_pivot", 4);
    }

    // The time after the cheer is for the closing buttons, which the tests tap next.
    void AwaitPraise() { Do("until sound praise_cheer\nwait 1.2"); }

    // Starts at the tub without soap or rinse, as NextButton can be tapped right away.
    void PlayToPraise() {
        GoToDryRoom();
        Dry();
        PutOnLotion();
        AwaitPraise();
    }

    // Must agree with the --size given to Enter, or At points to the wrong places.
    Vec2 screen{1280, 720};
};

class BathPlayOnScreen : public BathPlay, public testing::WithParamInterface<IVec2> {};

TEST_P(BathPlayOnScreen, FromTheTubToThePraiseThenAgainAndHome) {
    screen = GetParam();
    Enter(kBathroom, {"--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
    // The joystick is pushed towards whichever side the tub is on: to 0.3 of the width for the
    // right, to 0.01 for the left.
    const bool tubIsToTheRight = Position("pr_bathroom_tub").x > Position("Player_mibbo").x;
    Do("down Joystick\nmove " + At(tubIsToTheRight ? 0.3f : 0.01f, 0.86f) + " 0.1\nwait 1\nup\nwait 1");
    Do("tap pr_bathroom_tub");
    AwaitScene(kGame);

    Do("wait 2\ntap Mibbof_Bath\nwait 6\ntap knob_hot\ntap knob_cold\ntap colour_bottle");
    SoapAndRinse();
    GoToDryRoom();
    EXPECT_FALSE(IsActive("NextButton"));
    Do("tap duck");
    Dry();
    PutOnLotion();
    Do("until active fx_ending");
    // Once the ending runs, the game can no longer be left by this button.
    EXPECT_FALSE(IsActive("HomeButton"));
    AwaitPraise();
    // Other sounds may come in between, and the order is left open. The game events below must
    // match exactly.
    EXPECT_THAT(TracedNames("sound"),
                IsSupersetOf({"bath bgm", "01.bath_bubbly_en", "washbasin", "color change", "sponge",
                              "shower", "dry room bgm", "dryroom duck", "Vacuum", "eraser", "lotion", "rub",
                              "4", "bath_ending_en"}));
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter bath", "game_complete bath"));

    Do("tap btn_replay\nuntil active mud_face\nuntil idle");
    // Reading the events also clears them, so just the new start is left after the replay.
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter bath"));

    PlayToPraise();
    Do("tap btn_home");
    AwaitScene(kBathroom);
    EXPECT_THAT(GameEvents(), ElementsAre("game_complete bath", "exit_game bath_exit step3_ending"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, BathPlayOnScreen,
                         testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

TEST_F(BathPlay, HomeLogsTheStepThatWasLeft) {
    Enter(kGame);
    Do("tap HomeButton");
    AwaitScene(kBathroom);
    // A game left early logs its exit with the step, and no game_complete.
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter bath", "exit_game bath_exit step1_bathtub"));

    Enter(kGame);
    GoToDryRoom();
    Do("tap HomeButton");
    AwaitScene(kBathroom);
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter bath", "exit_game bath_exit step2_dryroom"));
}

TEST_F(BathPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    // At 0 of 1, a single finished bath must complete the mission.
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Bathe", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    // The preference holds the missions as text, so Dump wraps them once more as a JSON string.
    // Reading them back below takes a Parse for the same reason.
    Enter("LivingRoom_Space_Scene",
          {"--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    for (const std::string button : {"btn_tablet", "btn_game", "btn_bath"})
        Do("tap " + button + "\nwait 0.8");
    AwaitScene(kGame);
    PlayToPraise();

    // The locale picks the voice: with ko_KR it is the "_ko" ending, where the test above hears
    // "_en".
    EXPECT_THAT(TracedNames("sound"), Contains("bath_ending_ko"));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(BathPlay, RandomFingersBreakNothing) {
    // Fixed seeds, so that a run that breaks something can be repeated.
    for (const char* seed : {"1", "2"}) {
        Enter(kGame, {"--seed", seed});
        Do("monkey 40");
    }
}

}  // namespace
}  // namespace mibbo
