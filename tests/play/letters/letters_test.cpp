#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::IsSupersetOf;

const std::string kRoom = "BabyRoom_Space_Scene";

class LettersPlay : public Playthrough {
protected:
    /// A point given in shares of the screen, from its top left.
    std::string At(float x, float y) const {
        return fmt::format("{:.0f},{:.0f}", x * screen.x, y * screen.y);
    }

    /// The letter that stands, as "Letter_A".
    std::string Letter() {
        const std::string path = Get("LetterGameMaster")["path"].AsString();
        const std::size_t from = path.find("Letter_");
        return path.substr(from, path.find('(', from) - from);
    }

    /// Draws through the shown stroke's dots, as a child would, and lets go on its star: from the cursor,
    /// which stands on the first dot, or from that dot itself on a letter drawn with the finger.
    void TraceStroke() {
        const Json targets = Do("targets");
        std::string drag = Target(targets, "cursor").IsObject() ? "drag 2 cursor" : "drag 2";
        for (const Json& target : targets["targets"].Items()) {
            const std::string name = target["name"].StringOr("");
            if (name.starts_with("letters_point") || name.starts_with("letters_goal"))
                drag += fmt::format(" {},{}", target["x"].AsInt(), target["y"].AsInt());
        }
        Do(drag);
    }

    /// Every stroke of the letter that stands, each once its dots and the cursor have come.
    void TraceLetter() {
        Do("until active cursor 5");
        for (int stroke = 0; stroke < 6 && Get("cursor")["active"].AsBool(); ++stroke) {
            TraceStroke();
            Do("wait 1.2");
        }
        EXPECT_FALSE(Get("cursor")["active"].AsBool()) << Letter() << " was not finished";
    }

    /// The praise, which closes by itself, and the next letter's first dots. What was heard is kept.
    void AwaitNextLetter() {
        Do("until sound praise_cheer 15");
        for (std::string& sound : TracedNames("sound")) heard.push_back(std::move(sound));
        Do("until sound tracec_dot 20\nuntil active cursor 5");
    }

    bool Heard(const std::string& sound) const { return std::ranges::count(heard, sound) > 0; }

    std::vector<std::string> heard;

    Vec2 screen{1280, 720};
};

class LettersOnScreen : public LettersPlay, public testing::WithParamInterface<IVec2> {};

TEST_P(LettersOnScreen, FromTheBoardEachEffectToThePraiseTheSwipesTheBoardAndHome) {
    screen = GetParam();
    Start({"--scene", kRoom, "--pref", "EndedLoginRewardKey=1", "--size",
           fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("until idle\ntap pr_babyroom_letters");
    AwaitScene("GamePlayer");

    // Letter after letter to the praise and the next, until the car, the firework, the bubbles and the
    // flowers have all ended one; a colour letter, which has none, may come between.
    const std::vector<std::string> endings{"tracec_car_se", "tracec_magic_se", "tracec_bubble_se",
                                           "tracec_flower_se"};
    for (int letter = 0; letter < 8 && !std::ranges::all_of(
                                           endings, [&](const std::string& sound) { return Heard(sound); });
         ++letter) {
        TraceLetter();
        AwaitNextLetter();
    }
    EXPECT_THAT(heard,
                IsSupersetOf({"bgm_c1", "bgm_c2", "bgm_c3", "bgm_c4", "tool_appear", "tracec_car_se",
                              "tracec_magic_se", "tracec_bubble_se", "tracec_flower_se", "praise_cheer"}));
    // What a cursor leaves behind sounds as it comes; a letter drawn with the finger leaves its trail
    // instead.
    EXPECT_TRUE(std::ranges::any_of(
        heard, [](const std::string& sound) { return sound.starts_with("tracec_user"); }));

    // A swipe up brings the next letter, one down the one before.
    const std::string shown = Letter();
    Do("drag 0.4 " + At(0.06f, 0.85f) + ' ' + At(0.06f, 0.2f) + "\nwait 0.5");
    const std::string next = Letter();
    EXPECT_NE(next, shown);
    Do("drag 0.4 " + At(0.06f, 0.2f) + ' ' + At(0.06f, 0.85f) + "\nwait 0.5");
    EXPECT_EQ(Letter(), shown);

    // The board chooses one.
    Do("tap board_button\nwait 0.4\ntap cell_O\nwait 0.5\nuntil active cursor 5");
    EXPECT_EQ(Letter(), "Letter_O");

    // Let go of the cursor away from the stroke, and it goes back.
    const Vec3 start = Position("cursor");
    Do("down cursor\nmove " + At(0.85f, 0.5f) + " 0.3\nup\nwait 0.2");
    EXPECT_EQ(Position("cursor"), start);

    // O is a colour letter: traced to its own ending and the praise, and then the next comes.
    TraceLetter();
    AwaitNextLetter();
    EXPECT_NE(Letter(), "Letter_O");

    Do("tap HomeButton");
    AwaitScene(kRoom);
    std::vector<std::string> events;
    for (const Json& event : Traced("event")) {
        if (event["name"].AsString() == "game_enter" || event["name"].AsString() == "game_complete")
            events.push_back(event["name"].AsString());
    }
    EXPECT_THAT(events, IsSupersetOf({"game_enter", "game_complete"}));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, LettersOnScreen, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

TEST_F(LettersPlay, TheGameListLeadsHereAndALetterCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Tracing", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    Start({"--scene", "LivingRoom_Space_Scene", "--pref", "EndedLoginRewardKey=1", "--pref",
           "DailyMissionSaveData=" + Json(missions).Dump()});
    Do("until idle");
    Do("tap btn_tablet\nwait 0.8\ntap btn_game\nwait 0.8");
    // It is last in the list, a page or two along.
    for (int page = 0; page < 3 && !Target("btn_tracing").IsObject(); ++page)
        Do("drag 0.5 " + At(0.75f, 0.55f) + ' ' + At(0.25f, 0.55f) + "\nwait 0.8");
    Do("tap btn_tracing");
    AwaitScene("GamePlayer");
    TraceLetter();
    Do("until sound praise_cheer 15");
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

// Home in the middle of a car's drive, with its song and its engine sounding: none of the game's sounds
// follows the child into the room.
TEST_F(LettersPlay, LeavingDuringAnEndingLeavesNoneOfItsSoundsRunning) {
    Start({"--scene", kRoom, "--pref", "EndedLoginRewardKey=1"});
    Do("until idle\ntap pr_babyroom_letters");
    AwaitScene("GamePlayer");
    TraceLetter();
    Do("until sound tracec_car_se 5\ntap HomeButton");
    AwaitScene(kRoom);
    Do("wait 1");
    const Json reply = Do("sounds");
    for (const Json& sound : reply["sounds"].Items()) {
        const std::string name = sound["name"].AsString();
        EXPECT_FALSE(name.starts_with("bgm_c") || name.starts_with("tracec_") || name == "tool_appear")
            << name;
    }
}

TEST_F(LettersPlay, RandomFingersBreakNothing) {
    for (const char* seed : {"1", "2"}) {
        Start({"--game", "LetteringShapeData", "--seed", seed});
        Do("until idle\nmonkey 40");
    }
}

}  // namespace
}  // namespace mibbo
