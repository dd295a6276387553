#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

const std::string kGame = "Kitchen_InGame_Washing_Scene";
const std::string kKitchen = "Kitchen_Space_Scene";

/// Each step of a dish is a function that plays it by touch and waits for the next.
class DishwashingPlay : public Playthrough {
protected:
    /// As one who has had all the login rewards.
    void Enter(const std::string& scene, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1"});
        Playthrough::Enter(scene, std::move(options));
    }

    /// The visitor comes in and hands the dish over; the faucet head may then be pulled out.
    void AwaitDish() {
        Do("until active sink_head_moveable 30");
        FindBasin();
    }

    /// Where the basin is seen from the sink's camera.
    void FindBasin() {
        const Json sink = Target("tracing_surface");
        ASSERT_FALSE(sink.IsNull());
        basin = {sink["x"].AsFloat(), sink["y"].AsFloat(), sink["w"].AsFloat(), sink["h"].AsFloat()};
    }

    /// A point of the basin as seen, in shares of its width and height from its middle.
    std::string InBasin(float x, float y) const {
        return fmt::format("{:.0f},{:.0f}", basin.x + x * basin.z, basin.y + y * basin.w);
    }

    /// Holds the faucet head by its grip and sweeps it to and fro over the basin until `done`: the water
    /// lands about where the finger is, so the finger sweeps the basin itself, as a child would.
    template <typename Done>
    void Hose(Done done) {
        Sweep(6, done);
        ASSERT_TRUE(done());
    }

    /// The same, over the basin's five rows `passes` times at most.
    template <typename Done>
    void Sweep(int passes, Done done) {
        Do("down handle");
        for (int pass = 0; pass < passes && !done(); ++pass) {
            for (const float row : {-0.4f, -0.2f, 0.f, 0.2f, 0.4f}) {
                Do("move " + InBasin(-0.42f, row) + " 0.3\nmove " + InBasin(0.42f, row) + " 1.2");
                if (done()) break;
            }
        }
        Do("up");
    }

    /// Rubs the sponge to and fro over the dish.
    void Scrub(int seconds) {
        Do("down " + InBasin(0, 0));
        for (int second = 0; second < seconds; ++second)
            Do("move " + InBasin(-0.2f, 0.05f) + " 0.5\nmove " + InBasin(0.2f, -0.05f) + " 0.5");
        Do("up");
    }

    /// Gathers the sounds played since the last call, and counts those named `name`.
    long Heard(const std::string& name) {
        for (std::string& sound : TracedNames("sound")) soundsHeard.push_back(std::move(sound));
        return std::ranges::count(soundsHeard, name);
    }

    /// One dish from its visitor's arrival to its flight to the rack.
    void WashADish() {
        // The first comes in a frame after the game starts.
        for (int frame = 0; frame < 10 && Visitor().empty(); ++frame) Do("wait 0.02");
        visitors.push_back(Visitor());
        AwaitDish();
        Hose([&] { return IsActive("sponge_model"); });
        Scrub(4);
        EXPECT_FALSE(IsActive("sponge_model"));
        Hose([&] { return Heard("04_dish_move") > dishes; });
        ++dishes;
    }

    /// The visitor who is in the kitchen now, by one look: there is never more than one.
    std::string Visitor() {
        const Json tree = Do("tree");
        for (const Json& object : tree["objects"].Items()) {
            const std::string path = object["path"].AsString();
            const std::string name = path.substr(path.rfind('/') + 1);
            if (object["active"].AsBool() && name.starts_with("visitor_")) return name;
        }
        return {};
    }

    /// The rack's places that show a clean dish.
    int DishesInTheRack() {
        int shown = 0;
        const Json tree = Do("tree");
        for (const Json& object : tree["objects"].Items()) {
            const std::string path = object["path"].AsString();
            const auto rack = path.find("/rack/");
            if (rack == std::string::npos || !object["active"].AsBool()) continue;
            const std::string place = path.substr(rack + 6);
            shown += place.find('/') == std::string::npos && place != "model" && place != "fx_rack_done";
        }
        return shown;
    }

    /// The clips that sound now, however softly.
    std::vector<std::string> Sounding() {
        std::vector<std::string> names;
        const Json reply = Do("sounds");
        for (const Json& sound : reply["sounds"].Items()) names.push_back(sound["name"].AsString());
        return names;
    }

    /// Plays on by touch from wherever the game stands until the praise panel opens.
    void PlayOn() {
        for (int turn = 0; turn < 60 && !IsActive("btn_replay"); ++turn) {
            if (IsActive("sponge_model")) {
                FindBasin();
                Scrub(1);
            } else if (IsActive("sink_head_moveable")) {
                FindBasin();
                Sweep(1, [] { return false; });
            } else {
                Do("wait 0.5");
            }
        }
        EXPECT_TRUE(IsActive("btn_replay"));
    }

    /// Dishes until the praise panel opens; answers how many there were.
    int PlayToPraise() {
        dishes = 0;
        soundsHeard.clear();
        for (;;) {
            WashADish();
            // The next visitor sets its dish down in the sink, or the rack sparkles and the praise follows.
            while (Heard("01_dish_put") == dishes && !IsActive("btn_replay")) Do("wait 0.5");
            if (IsActive("btn_replay")) break;
            EXPECT_LT(dishes, 3);
        }
        while (Heard("praise_cheer") == 0) Do("wait 0.5");
        Do("wait 1.2");
        return dishes;
    }

    /// The basin's middle and size on screen.
    Vec4 basin{};
    int dishes = 0;
    std::vector<std::string> soundsHeard;
    /// Each dish's, in order.
    std::vector<std::string> visitors;
};

class DishwashingPlayOnScreen : public DishwashingPlay, public testing::WithParamInterface<IVec2> {};

TEST_P(DishwashingPlayOnScreen, FromTheSinkToThePraiseThenAgainAndHome) {
    Enter(kKitchen, {"--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("tap to_dishes");
    AwaitScene(kGame);
    const int dishes = PlayToPraise();
    EXPECT_GE(dishes, 2);
    EXPECT_LE(dishes, 3);
    EXPECT_THAT(soundsHeard, IsSupersetOf({"00_BGM", "02_faucet", "02_water", "03_sponge_appear", "03_bubble",
                                           "04_dish_move", "04_done"}));
    EXPECT_THAT(GameEvents(), ElementsAre("game_enter dishwash", "game_complete dishwash"));

    Do("tap btn_replay");
    AwaitScene(kGame);
    EXPECT_THAT(GameEvents(), ElementsAre("exit_game dishwash_exit ending", "game_enter dishwash"));
    PlayToPraise();
    Do("tap btn_home");
    AwaitScene(kKitchen);
    EXPECT_THAT(GameEvents(), ElementsAre("game_complete dishwash", "exit_game dishwash_exit ending"));
}

// What a seed brings depends on everything else that draws from the game's chances at the start, so seeds are
// played until every visitor has come and games of both lengths were seen.
TEST_P(DishwashingPlayOnScreen, TheSeedsMeetEveryVisitorAndGamesOfTwoAndOfThreeDishes) {
    std::set<std::string> met;
    std::set<int> lengths;
    for (int seed = 1; seed <= 12 && (met.size() < 5 || lengths.size() < 2); ++seed) {
        Enter(kGame,
              {"--seed", std::to_string(seed), "--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
        visitors.clear();
        const int washed = PlayToPraise();
        lengths.insert(washed);
        met.insert(visitors.begin(), visitors.end());
        EXPECT_EQ(DishesInTheRack(), washed) << "seed " << seed;
        EXPECT_EQ(std::ranges::count(soundsHeard, "02_faucet"), 1)
            << "only the game's first pull of the head";
    }
    EXPECT_THAT(met,
                ElementsAre("visitor_dad", "visitor_mibbo", "visitor_mum", "visitor_pemi", "visitor_tasko"));
    EXPECT_THAT(lengths, ElementsAre(2, 3));
}

TEST_F(DishwashingPlay, LeavingAtEachStepLogsThatStepAndLeavesNothingSounding) {
    // Along the basin's back, away from the dish, so that the step is still under way.
    const auto runWater = [&] { Do("down handle\nmove " + InBasin(0.45f, -0.45f) + " 0.6"); };
    const auto toSponge = [&] {
        AwaitDish();
        Hose([&] { return IsActive("sponge_model"); });
    };
    struct Step {
        std::string name;
        std::function<void()> reach;
        /// What sounds as the child leaves.
        std::string heard;
    };
    const Step steps[] = {
        {"none", [&] { Do("wait 1"); }, "00_BGM"},
        {"dish1_prewash",
         [&] {
             AwaitDish();
             runWater();
         },
         "02_water"},
        {"dish1_bubble",
         [&] {
             toSponge();
             Do("down " + InBasin(0, 0) + "\nmove " + InBasin(0.2f, 0) + " 0.6");
         },
         "03_bubble"},
        {"dish1_wash",
         [&] {
             toSponge();
             // Lifted as soon as the dish is soapy, before the same finger would take the faucet head on.
             Do("down " + InBasin(0, 0));
             while (IsActive("sponge_model"))
                 Do("move " + InBasin(-0.2f, 0.05f) + " 0.25\nmove " + InBasin(0.2f, -0.05f) + " 0.25");
             Do("up");
             runWater();
         },
         "02_water"},
        {"dish2_prewash",
         [&] {
             WashADish();
             while (Heard("01_dish_put") < 2) Do("wait 0.5");
             AwaitDish();
             runWater();
         },
         "02_water"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Enter(kGame, {"--seed", "3"});
        soundsHeard.clear();
        dishes = 0;
        step.reach();
        ASSERT_THAT(Sounding(), Contains(step.heard));
        // As a child would: one finger still at work, another on Home.
        Do("down HomeButton 1\nwait 0.1\nup 1");
        AwaitScene(kKitchen);
        EXPECT_THAT(GameEvents(), ElementsAre("game_enter dishwash", "exit_game dishwash_exit " + step.name));
        EXPECT_THAT(Sounding(), Each(Not(MatchesRegex("0[0-4]_.*|dish_[1-6].*"))));
    }
}

TEST_F(DishwashingPlay, RandomFingersAtEachStepBreakNothingAndTheGameCanStillBeFinished) {
    const std::function<void()> steps[] = {
        [] {},
        [&] { AwaitDish(); },
        [&] {
            AwaitDish();
            Hose([&] { return IsActive("sponge_model"); });
        },
        [&] {
            AwaitDish();
            Hose([&] { return IsActive("sponge_model"); });
            Scrub(4);
        },
    };
    for (const auto& reach : steps) {
        Enter(kGame, {"--seed", "3"});
        reach();
        Do("monkey 4");
        // The fingers may have pressed Home.
        if (Scene() == kGame) PlayOn();
    }
}

TEST_F(DishwashingPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Washing", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    Enter(kKitchen, {"--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    Do("tap btn_tablet\nwait 0.8\ntap btn_game\nwait 0.8");
    // The list of games is swiped along until the dish washing is in view.
    Do("drag 0.6 900,420 250,420\nwait 1\ntap btn_dishwashing");
    AwaitScene(kGame);
    PlayToPraise();

    // The visitors speak in the child's language.
    EXPECT_THAT(soundsHeard, Contains(testing::MatchesRegex("dish_[1-6].*_ko")));
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

TEST_F(DishwashingPlay, RandomFingersBreakNothing) {
    for (const char* seed : {"1", "2"}) {
        Enter(kGame, {"--seed", seed});
        Do("monkey 40");
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DishwashingPlayOnScreen,
                         testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
