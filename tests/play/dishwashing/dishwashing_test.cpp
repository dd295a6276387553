#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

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
        Do("down handle");
        for (int sweep = 0; sweep < 6 && !done(); ++sweep) {
            for (const float row : {-0.4f, -0.2f, 0.f, 0.2f, 0.4f}) {
                Do("move " + InBasin(-0.42f, row) + " 0.3\nmove " + InBasin(0.42f, row) + " 1.2");
                if (done()) break;
            }
        }
        Do("up");
        ASSERT_TRUE(done());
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
        AwaitDish();
        Hose([&] { return IsActive("sponge_model"); });
        Scrub(4);
        EXPECT_FALSE(IsActive("sponge_model"));
        Hose([&] { return Heard("04_dish_move") > dishes; });
        ++dishes;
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

    /// The game's own analytics since the last call, each with its values.
    std::vector<std::string> GameEvents() {
        std::vector<std::string> events;
        for (const Json& event : Traced("event")) {
            std::string text = event["name"].AsString();
            if (text != "game_enter" && text != "game_complete" && text != "exit_game") continue;
            for (const char* key : {"game_name", "gameType", "game_step"}) {
                if (event["params"].Has(key)) text += ' ' + event["params"][key].AsString();
            }
            events.push_back(text);
        }
        return events;
    }

    /// The basin's middle and size on screen.
    Vec4 basin{};
    int dishes = 0;
    std::vector<std::string> soundsHeard;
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

TEST_F(DishwashingPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Washing", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    Enter(kKitchen, {"--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    for (const std::string button : {"btn_tablet", "btn_game"}) Do("tap " + button + "\nwait 0.8");
    // Its tile lies past the list's first screenful.
    Do("drag 0.6 900,400 300,400\nwait 0.8\ntap btn_dishwashing\nwait 0.8");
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
