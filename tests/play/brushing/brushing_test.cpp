#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kGame = "BathRoom_Ingame_Brush_Scene";
const std::string kBathroom = "BathRoom_Space_Scene";

enum class Press { Short, Right, Long };

/// Each step of the game is a function that plays it by touch and waits for the next.
class BrushingPlay : public Playthrough {
protected:
    /// As one who has had all the login rewards.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1"});
        Playthrough::Enter(scene, std::move(options));
    }

    /// Mibbo holds his brush out, and the finger presses the tube: briefly, for about right, or until the
    /// game judges the press by itself, the finger still down.
    void Squeeze(Press press) {
        Do("until active paste_hint 10\ndown pr_toothpaste");
        switch (press) {
            case Press::Short: Do("wait 0.5\nup"); break;
            case Press::Right: Do("wait 1.5\nup"); break;
            case Press::Long: Do("until sound brush_oh_en 4\nup"); break;
        }
    }

    /// Takes hold of the brush by its head and scrubs across one germ after another, with one slip out of his
    /// mouth on the way, until his teeth are clean.
    void BrushAway() {
        Do("until active brush 10");
        bool slipped = false;
        Grab();
        for (int stroke = 0; stroke < 200 && !Heard("ending"); ++stroke) {
            const Json targets = Do("targets");
            const auto germ = std::ranges::find_if(targets["targets"].Items(), [](const Json& target) {
                return target["name"].AsString().ends_with("(Clone)");
            });
            if (germ == targets["targets"].Items().end()) {
                Do("wait 0.3");
                continue;
            }
            const float x = (*germ)["x"].AsFloat(), y = (*germ)["y"].AsFloat();
            for (int pass = 0; pass < 3; ++pass)
                Do(fmt::format("move {:.0f},{:.0f} 0.12\nmove {:.0f},{:.0f} 0.12", x - 75, y, x + 75, y + 4));
            if (!slipped && Heard("ak4") + Heard("boing3") > 0) {
                // Out of his mouth: he reacts, the brush goes away, and comes back at its start.
                const Json area = Target("no_touch_1");
                Do(fmt::format("move {},{} 0.3\nup", area["x"].AsInt(), area["y"].AsInt()));
                Do("until gone brush 1\nuntil active brush 4");
                Heard("");
                EXPECT_TRUE(std::ranges::any_of(soundsHeard, [](const std::string& sound) {
                    return sound.starts_with("brush_umm_") || sound.starts_with("brush_hmm_");
                }));
                slipped = true;
                Grab();
            }
        }
        Do("up");
        EXPECT_TRUE(slipped);
        ASSERT_GT(Heard("ending"), 0);
    }

    void Grab() {
        const Json head = Target("brush_model/Interact");
        Do(fmt::format("down {},{}", head["x"].AsInt(), head["y"].AsInt()));
    }

    void AwaitPraise() {
        while (Heard("praise_cheer") == 0) Do("wait 0.5");
        Do("wait 1.2");
    }

    /// The praise panel's ways out show an interstitial first, when one is ready, which the child closes.
    void LeaveThePraise(const std::string& button) {
        Do("tap " + button);
        for (int wait = 0; wait < 20 && !IsActive("btn_close"); ++wait) Do("wait 0.25");
        if (IsActive("btn_close")) Do("tap btn_close");
    }

    /// The replay loads the game's own scene again.
    void Replay() {
        LeaveThePraise("btn_replay");
        Do("until event game_enter 15\nuntil idle");
        soundsHeard.clear();
    }

    void PlayToPraise(Press press) {
        Squeeze(press);
        BrushAway();
        AwaitPraise();
    }

    /// Gathers the sounds played since the last call, and counts those named `name`.
    long Heard(const std::string& name) {
        for (std::string& sound : TracedNames("sound")) soundsHeard.push_back(std::move(sound));
        return std::ranges::count(soundsHeard, name);
    }

    /// Nothing that the game started sounds on, its tune included.
    void ExpectItsSoundsGone() {
        const Json sources = Get("OrvSoundManager/AudioSourceContainer");
        for (const auto& [name, fields] : sources["fields"].Members()) {
            if (!name.starts_with("AudioSource") || fields["clip"].IsNull()) continue;
            EXPECT_THAT(fields["clip"].AsString(), testing::Not(testing::HasSubstr("games/care/brushing/")))
                << name;
        }
    }

    std::vector<std::string> soundsHeard;
};

class BrushingPlayOnScreen : public BrushingPlay, public testing::WithParamInterface<IVec2> {};

TEST_P(BrushingPlayOnScreen, FromTheBasinToThePraiseWithEachPressThenHome) {
    Enter(kBathroom, {"--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("tap pr_bathroom_basin");
    AwaitScene(kGame);

    PlayToPraise(Press::Short);
    EXPECT_THAT(soundsHeard,
                IsSupersetOf({"brushing bgm", "brush_brushtime_en", "show", "show toothpaste", "toothpaste",
                              "brush_more_en", "transition", "brush_tovo_en", "brush", "ak4", "boing3",
                              "ending", "Gargle", "splash", "shine", "brush_sparkly_en", "brush_look_en"}));
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter toothbrush", "game_complete toothbrush"));

    Replay();
    EXPECT_THAT(GameEvents(), ElementsAre("exit_game toothbrush_exit step3_ending", "game_enter toothbrush"));
    PlayToPraise(Press::Right);
    EXPECT_THAT(soundsHeard, Contains("brush_perfect_en"));

    Replay();
    PlayToPraise(Press::Long);
    EXPECT_THAT(soundsHeard, Contains("brush_oh_en"));
    EXPECT_FALSE(Traced("vibrate").empty());

    LeaveThePraise("btn_home");
    AwaitScene(kBathroom);
    ExpectItsSoundsGone();
    EXPECT_THAT(GameEvents(),
                ElementsAre("game_complete toothbrush", "exit_game toothbrush_exit step3_ending",
                            "game_enter toothbrush", "game_complete toothbrush",
                            "exit_game toothbrush_exit step3_ending"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, BrushingPlayOnScreen,
                         testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

TEST_F(BrushingPlay, HomeAtEachStepLogsItAndLeavesNothingSounding) {
    Enter(kGame);
    Do("until active paste_hint 10\ndown pr_toothpaste\nwait 0.5\ndown HomeButton 1\nwait 0.1\nup 1");
    AwaitScene(kBathroom);
    Do("up");
    ExpectItsSoundsGone();
    EXPECT_THAT(GameEvents(),
                ElementsAre("game_enter toothbrush", "exit_game toothbrush_exit step1_toothpaste"));

    // Home with a second finger, while the first still brushes.
    Enter(kGame);
    Squeeze(Press::Right);
    Do("until active brush 10");
    Grab();
    Do("move 600,420 0.3\nmove 680,430 0.3\ndown HomeButton 1\nwait 0.1\nup 1");
    AwaitScene(kBathroom);
    Do("up");
    ExpectItsSoundsGone();
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter toothbrush", "exit_game toothbrush_exit step2_brush"));
}

TEST_F(BrushingPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Brushing", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    Enter("LivingRoom_Space_Scene",
          {"--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    for (const std::string button : {"btn_tablet", "btn_game", "btn_brushing"})
        Do("tap " + button + "\nwait 0.8");
    AwaitScene(kGame);
    PlayToPraise(Press::Right);

    // He speaks in the child's language.
    EXPECT_THAT(soundsHeard, Contains("brush_perfect_ko"));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(BrushingPlay, RandomFingersBreakNothing) {
    for (const char* seed : {"1", "2"}) {
        Enter(kGame, {"--seed", seed});
        Do("monkey 40");
    }
}

}  // namespace
}  // namespace mibbo
