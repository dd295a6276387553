/*
 * Walks the characters about by joystick, touch and drag, presses their mood buttons and follows a
 * thought bubble into dress-up, then checks positions, animation states, sounds and events. A
 * reading shows only the moment it is taken, so the waits between touch and check are part of each
 * test. Reading the trace empties it for the kind asked for, which lets exact lists be compared
 * step by step.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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
        // Drops what was traced while the scene loaded, or the first exact list of events in a
        // test would hold that too.
        Do("trace");
    }

    /// Holds the joystick that many pixels off its middle.
    void Push(int right, int down, int seconds) {
        // The joystick's middle is written out as 133,591, which holds for the window size that
        // Enter starts with; Push(-90, 0, 7) drags to 43,591. Tests at other sizes must look the
        // joystick up.
        Do(fmt::format("down Joystick\nmove {},{} 0.05\nwait {}\nup\nwait 0.3", 133 + right, 591 + down,
                       seconds));
    }

    std::string State(const std::string& name) { return Get(name)["state"].AsString(); }
};

TEST_F(Characters, JoystickWalksHimToEveryEdgeAndItsGuideGoesForGood) {
    Enter("Rehearsal_Space_Scene");
    EXPECT_TRUE(IsActive("fingerGuide"));
    // Up on the screen is towards greater z. Each push must last until he meets the edge: the last
    // one crosses from 11.65 to -11.65, which is 23.3 units in 7 seconds.
    Push(0, -15, 2);
    EXPECT_NEAR(Position("Player_mibbo").z, 3.15, 0.2);
    Push(0, 90, 3);
    EXPECT_NEAR(Position("Player_mibbo").z, -2.65, 0.2);
    Push(300, 0, 4);
    EXPECT_NEAR(Position("Player_mibbo").x, 11.65, 0.2);
    Push(-90, 0, 7);
    EXPECT_NEAR(Position("Player_mibbo").x, -11.65, 0.2);

    // Four pushes log four drag times, but the first move is logged once only.
    const auto events = TracedNames("event");
    EXPECT_EQ(std::ranges::count(events, "user_move"), 1);
    EXPECT_EQ(std::ranges::count(events, "joystick_dragtime"), 4);
    // A second start keeps what the first one saved, so the guide must stay away.
    Enter("Rehearsal_Space_Scene");
    EXPECT_FALSE(IsActive("fingerGuide"));
}

// The rooms' cameras stop at fixed bounds for each shape of screen, so their floors must end where he still
// shows whole (a box cut by the edge of the picture touches it) and clear of the joystick and the mood
// button, and their doors must stand where he arrives so.
TEST_F(Characters, TheJoystickNeverTakesHimOutOfThePictureNorUnderItsButtons) {
    // With no door the run starts in the scene itself; with one it starts in `from` and walks
    // through, so both are set or neither.
    struct Room {
        const char* scene;
        const char* size;
        const char* from = nullptr;  ///< A room with a door that leads to it.
        const char* door = nullptr;
    };
    const Room rooms[] = {
        {"BabyRoom_Space_Scene", "1280x720"},
        {"BabyRoom_Space_Scene", "1600x720"},
        {"BabyRoom_Space_Scene", "1280x720", "Hallway_Space_Scene", "door_babyroom"},
        {"BathRoom_Space_Scene", "1024x768"},
        {"BathRoom_Space_Scene", "1280x720"},
        {"BathRoom_Space_Scene", "1500x1000", "Hallway_Space_Scene", "door_bathroom"},
        {"Kitchen_Space_Scene", "1024x768"},
        {"Hallway_Space_Scene", "1280x720"},
        {"Hallway_Space_Scene", "1152x720", "LivingRoom_Space_Scene", "door_hallway"},
        {"Hallway_Space_Scene", "1280x720", "LivingRoom_Space_Scene", "door_hallway"},
        {"LivingRoom_Space_Scene", "1024x768"},
        {"Yard_Space_Scene", "1024x768"},
    };
    for (const auto& [scene, size, from, door] : rooms) {
        SCOPED_TRACE(fmt::format("{} at {}{}", scene, size, door ? fmt::format(" through {}", door) : ""));
        Start({"--scene", from ? from : scene, "--size", size});
        Do("until idle");
        // stoi stops at the x, so "1280x720" gives 1280 here and 720 from the character after it.
        const int width = std::stoi(size);
        const int height = std::stoi(std::strchr(size, 'x') + 1);
        // Looked up once, before any door is taken, so the joystick must stand at the same place
        // in both rooms.
        const Json joystick = Target("Joystick");
        // Leaves the finger down, so that checks can be made as he walks; the caller has to lift
        // it.
        const auto hold = [&](int right, int down) {
            Do(fmt::format("down Joystick\nmove {},{} 0.05", joystick["x"].AsInt() + right,
                           joystick["y"].AsInt() + down));
        };
        if (door) {
            // A sliver of it at the edge is not enough: the tap would reach what stands before it.
            const auto isInView = [&] {
                const Json found = Target(door);
                if (found.IsNull()) return false;
                const float x = found["x"].AsFloat();
                return x > width * 0.1f && x < width * 0.9f;
            };
            // He walks right half a second at a time until the door's middle is between a tenth
            // and nine tenths of the width, 128 to 1152 on a screen 1280 wide. After 20 steps the
            // test gives up.
            for (int step = 0; !isInView(); ++step) {
                ASSERT_LT(step, 20) << door << " never came into view";
                hold(90, 0);
                Do("wait 0.5\nup");
            }
            Do(fmt::format("tap {}\nuntil scene {}\nuntil idle\nwait 1", door, scene));
        }
        const auto expectClear = [&] {
            // One reply, so that he and the buttons are seen at the same moment as he walks.
            const Json reply = Do("targets");
            const Json him = Target(reply, "Player_mibbo");
            ASSERT_FALSE(him.IsNull());
            // Targets give the middle and the size, so the edges are half a size away. A failed
            // ASSERT above leaves only this lambda, not the test.
            const float left = him["x"].AsFloat() - him["w"].AsFloat() / 2,
                        top = him["y"].AsFloat() - him["h"].AsFloat() / 2;
            const float rightEdge = left + him["w"].AsFloat(), bottom = top + him["h"].AsFloat();
            EXPECT_TRUE(left > 0 && top > 0 && rightEdge < width && bottom < height)
                << "he is at " << left << "," << top << " to " << rightEdge << "," << bottom;
            // The corners of his box are not him.
            const float inset = him["w"].AsFloat() / 10;
            for (const Json& button : reply["targets"].Items()) {
                const std::string& name = button["name"].AsString();
                if (name != "Joystick" && !name.starts_with("btn_mood")) continue;
                const float x = button["x"].AsFloat(), y = button["y"].AsFloat();
                // The button counts as a circle, and this is the point of his narrowed box nearest
                // its middle. If the box ends at 680 and a button 60 wide has its middle at 700,
                // level with him, the distance is 20, less than the radius of 30, so he is under
                // it.
                const float nearX = std::clamp(x, left + inset, rightEdge - inset);
                const float nearY = std::clamp(y, top, bottom);
                EXPECT_GE(std::hypot(nearX - x, nearY - y), button["w"].AsFloat() / 2)
                    << "he is under " << name;
            }
        };
        // The first check is of the place where he arrives, before any push.
        expectClear();
        for (const auto [right, down] : {std::pair{-90, 0}, {-70, 70}, {90, 0}, {70, 70}}) {
            SCOPED_TRACE(fmt::format("pushed {},{}", right, down));
            // On the way as well as at the end of it.
            hold(right, down);
            // Six seconds of walking give twelve checks, and one more follows once he has been let
            // go and had time to settle.
            for (int half = 0; half < 12; ++half) {
                Do("wait 0.5");
                expectClear();
            }
            Do("up\nwait 1.5");
            expectClear();
        }
    }
}

TEST_F(Characters, EachMoodIsActedOutAndAnsweredInKind) {
    // Any one of the answers will do, but the events must match in full and in order.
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
        // Choosing a mood closes the buttons, so they are opened afresh for each. The events are
        // read between the two taps to tell opening from choosing; the sounds are left until
        // later, so theirs is one list for both.
        Do("tap btn_mood\nwait 0.5");
        EXPECT_THAT(TracedNames("event"), ElementsAre("ui_click", "userflow_emotion_open"));
        Do("tap btn_mood_" + mood.button + "\nwait 0.5");
        EXPECT_EQ(TracedNames("event"), mood.events);
        EXPECT_FALSE(IsActive("btn_mood_" + mood.button));

        // Read once and used again for the sound's name: if she answers a smile with "hi", the
        // sound must be answer_pemi_hi_ko.
        const std::string answer = State("ch_sis");
        EXPECT_THAT(mood.answers, Contains(answer));
        EXPECT_NE(State("ch_mibi"), "Locomotion");
        EXPECT_EQ(State("ch_dad"), "idle");
        EXPECT_THAT(TracedNames("sound"), ElementsAre("mood_open", testing::StartsWith("feeling_"),
                                                      "answer_pemi_" + answer + "_ko"));
        // He must be walking freely again before the next mood, or the check that he left
        // Locomotion could pass on the old one.
        Do("wait 4");
        EXPECT_EQ(State("ch_mibi"), "Locomotion");
    }
}

TEST_F(Characters, TaskoActsOutHisButtons) {
    // Button, state and sound, in that order; the names need not agree, as "tear" leads to "Sad".
    const std::array<std::string, 3> faces[] = {{"smile", "Smile", "tasko_laugh"},
                                                {"heart", "Heart", "tasko_love"},
                                                {"dance", "Dance", "tasko_jig"},
                                                {"tear", "Sad", "tasko_sob"},
                                                {"angry", "Angry", "tasko_huff"}};
    Enter("Rehearsal_Space_Scene");
    // Opened once for all five, unlike the mood buttons, since his stay out after a choice.
    Do("tap btn_tasko");
    for (const auto& [face, state, sound] : faces) {
        Do("tap btn_tasko_" + face + "\nwait 1");
        EXPECT_EQ(State("ch_bro"), state);
        EXPECT_THAT(TracedNames("sound"), Contains(sound));
    }
}

TEST_F(Characters, ADragHeldStillKeepsSteeringAndPutsTheWheelAway) {
    Enter("EmotionWheelScene");
    // The finger moves 40 pixels left, then rests for 0.6 seconds while still down, and he must go
    // on walking through that rest.
    Do("tap Player_mibbo\nwait 1.5\ndown 300,600\nmove 260,600 0.1\nwait 0.6\nup");
    EXPECT_LT(Position("Player_mibbo").x, -2.5);
    EXPECT_EQ(Get("emotion_wheel")["fields"]["UiGroup"]["alpha"].AsFloat(), 0);
    // Compared exactly, so even a slight drift after the finger lifts would fail.
    const Vec3 stop = Position("Player_mibbo");
    Do("wait 1");
    EXPECT_EQ(Position("Player_mibbo"), stop);
}

TEST_F(Characters, PrototypeWalksToATouchAndAlongADrag) {
    Enter("PrototypeMovementScene");
    Do("tap 950,520\nwait 2");
    const Vec3 tapped = Position("walker");
    EXPECT_GT(tapped.x, 2);
    // The drag is judged from where the tap left him, so that walk has to be over first: from x =
    // 3 he should end near -2.5.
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
    // Starts the scene anew with seeds from 1 up, and fails if seed 50 does not show the wardrobe
    // either. The run that succeeds is left going, with its bubble still up for the tap below.
    for (int seed = 1; !thinksOfDressingUp(seed); ++seed) ASSERT_LT(seed, 50);
    Do("tap SpeechBubble\nuntil scene BabyRoom_Ingame_Costume_Scene\nuntil idle\ntap bee_set");
    EXPECT_TRUE(IsActive("worn_bee_set"));
}

}  // namespace
}  // namespace mibbo
