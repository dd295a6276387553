#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Characters : public Playthrough {
protected:
    void Enter(const std::string& scene, const std::string& locale = "en_US") {
        Start({"--scene", scene, "--locale", locale});
        Do("until idle");
        Do("trace");
    }

    /// Holds the joystick that many pixels off its middle.
    void Push(int right, int down, int seconds) {
        Do(fmt::format("down Joystick\nmove {},{} 0.05\nwait {}\nup\nwait 0.3", 133 + right, 591 + down,
                       seconds));
    }

    std::string State(const std::string& name) { return Get(name)["state"].AsString(); }
};

TEST_F(Characters, JoystickWalksHimToEveryEdgeAndItsGuideGoesForGood) {
    Enter("Rehearsal_Space_Scene");
    EXPECT_TRUE(IsActive("fingerGuide"));
    Push(0, -15, 2);
    EXPECT_NEAR(Position("Player_mibbo").z, 3.15, 0.2);
    Push(0, 90, 3);
    EXPECT_NEAR(Position("Player_mibbo").z, -2.65, 0.2);
    Push(300, 0, 4);
    EXPECT_NEAR(Position("Player_mibbo").x, 11.65, 0.2);
    Push(-90, 0, 7);
    EXPECT_NEAR(Position("Player_mibbo").x, -11.65, 0.2);

    const auto events = TracedNames("event");
    EXPECT_EQ(std::ranges::count(events, "user_move"), 1);
    EXPECT_EQ(std::ranges::count(events, "joystick_dragtime"), 4);
    Enter("Rehearsal_Space_Scene");
    EXPECT_FALSE(IsActive("fingerGuide"));
}

TEST_F(Characters, EachMoodIsActedOutAndAnsweredInKind) {
    struct Mood {
        std::string button;
        std::vector<std::string> answers;
        std::vector<std::string> events;
    };
    const Mood moods[] = {
        {"tear", {"sad"}, {"ui_click", "userflow_emotion_sad"}},
        {"angry", {"angry"}, {"userflow_emotion_angry"}},
        {"smile", {"smile", "hi"}, {"ui_click", "userflow_emotion_happy"}},
        {"heart", {"heart"}, {"ui_click", "userflow_emotion_heart"}},
        {"dance", {"dance"}, {"ui_click", "userflow_emotion_dance"}},
    };
    Enter("Rehearsal_Space_Scene", "ko_KR");
    for (const Mood& mood : moods) {
        SCOPED_TRACE(mood.button);
        Do("tap btn_mood\nwait 0.5");
        EXPECT_THAT(TracedNames("event"), ElementsAre("ui_click", "userflow_emotion_open"));
        Do("tap btn_mood_" + mood.button + "\nwait 0.5");
        EXPECT_EQ(TracedNames("event"), mood.events);
        EXPECT_FALSE(IsActive("btn_mood_" + mood.button));

        const std::string answer = State("ch_sis");
        EXPECT_THAT(mood.answers, Contains(answer));
        EXPECT_NE(State("ch_mibi"), "Locomotion");
        EXPECT_EQ(State("ch_dad"), "idle");
        EXPECT_THAT(TracedNames("sound"), ElementsAre("mood_open", testing::StartsWith("feeling_"),
                                                      "answer_pemi_" + answer + "_ko"));
        Do("wait 4");
        EXPECT_EQ(State("ch_mibi"), "Locomotion");
    }
}

TEST_F(Characters, TaskoActsOutHisButtons) {
    const std::array<std::string, 3> faces[] = {{"smile", "Smile", "tasko_laugh"},
                                                {"heart", "Heart", "tasko_love"},
                                                {"dance", "Dance", "tasko_jig"},
                                                {"tear", "Sad", "tasko_sob"},
                                                {"angry", "Angry", "tasko_huff"}};
    Enter("Rehearsal_Space_Scene");
    Do("tap btn_tasko");
    for (const auto& [face, state, sound] : faces) {
        Do("tap btn_tasko_" + face + "\nwait 1");
        EXPECT_EQ(State("ch_bro"), state);
        EXPECT_THAT(TracedNames("sound"), Contains(sound));
    }
}

TEST_F(Characters, ADragHeldStillKeepsSteeringAndPutsTheWheelAway) {
    Enter("EmotionWheelScene");
    Do("tap Player_mibbo\nwait 1.5\ndown 300,600\nmove 260,600 0.1\nwait 0.6\nup");
    EXPECT_LT(Position("Player_mibbo").x, -2.5);
    EXPECT_EQ(Get("emotion_wheel")["fields"]["UiGroup"]["alpha"].AsFloat(), 0);
    const Vec3 stop = Position("Player_mibbo");
    Do("wait 1");
    EXPECT_EQ(Position("Player_mibbo"), stop);
}

TEST_F(Characters, PrototypeWalksToATouchAndAlongADrag) {
    Enter("PrototypeMovementScene");
    Do("tap 950,520\nwait 2");
    const Vec3 tapped = Position("walker");
    EXPECT_GT(tapped.x, 2);
    Do("down 950,520\nmove 850,520 0.1\nwait 1\nup\nwait 1");
    EXPECT_NEAR(Position("walker").x, tapped.x - 5.5, 0.5);
    EXPECT_NEAR(Position("walker").y, 0, 0.1);
}

TEST_F(Characters, ABubbleLeadsIntoDressUp) {
    // Each run draws its own order of ideas, and one in seven begins with the wardrobe.
    const auto thinksOfDressingUp = [&](int seed) {
        Start({"--scene", "Rehearsal_Space_Scene", "--seed", std::to_string(seed)});
        Do("until active SpeechBubble 10\nwait 1");
        return Get("SpeechBubble")["fields"]["Image"]["picture"].AsString().ends_with("thought_costume");
    };
    for (int seed = 1; !thinksOfDressingUp(seed); ++seed) ASSERT_LT(seed, 50);
    Do("tap SpeechBubble\nuntil scene BabyRoom_Ingame_Costume_Scene\nuntil idle\ntap bee_set");
    EXPECT_TRUE(IsActive("worn_bee_set"));
}

}  // namespace
}  // namespace mibbo
