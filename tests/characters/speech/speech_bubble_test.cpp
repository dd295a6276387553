/*
 * Checks when the thought bubble appears, which activity it offers and what a tap on it does. The
 * routine index and the position within it live on the root canvas and outlast a room, so the
 * tests set them first, open the room and wait for the bubble to read them. A tap that starts a
 * game moves the position on, as does an idea that leads nowhere, while a tap during a load
 * changes nothing. The activities come from one loaded table that the tests share with the bubble.
 */
#include "characters/speech/speech_bubble.h"

#include <gmock/gmock.h>

#include <set>

#include "characters/speech/speech_bubble_manager.h"
#include "engine/assets/bundles.h"
#include "engine/ui/image.h"
#include "shell/games/game_data_key.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"
#include "support/rehearsal_test.h"

namespace mibbo::characters {
namespace {

class SpeechBubbleTest : public RehearsalTest {
protected:
    static bool Shows() { return Named("SpeechBubble").IsActive(); }

    /// The picture that he comes up with, at that point of that routine.
    static std::string Suggestion(int routine, int position) {
        // Both indices have to be in place before the room opens, because the bubble picks its
        // idea from them.
        shell::UIRootCanvas::Instance()->speechBubbleRoutineIndex = routine;
        shell::UIRootCanvas::Instance()->speechBubbleGameIndex = position;
        Open(kRoom);
        // This has to be an EXPECT: an ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(RunUntil(Shows));
        return std::string(Named("SpeechBubble").Get<Image>()->picture->Name());
    }
};

TEST_F(SpeechBubbleTest, NeedsEightIdleChecksInARow) {
    RunFor(6.5);
    // Dragging breaks the row. Had the earlier 6.5 seconds counted, the bubble would be up well
    // within the 7 that follow the release; instead it comes between 7 and 8 seconds after it, at
    // the eighth check.
    The<PlayerMovementJoystick>().JoystickIsDragging(true);
    RunFor(1);
    The<PlayerMovementJoystick>().JoystickIsDragging(false);
    RunFor(7);
    EXPECT_FALSE(Shows());
    RunFor(1);
    EXPECT_TRUE(Shows());

    Tap("Joystick");
    EXPECT_EQ(StateOf("ch_mibi"), "Locomotion");
    RunFor(1.1);
    EXPECT_FALSE(Shows());
}

TEST_F(SpeechBubbleTest, AHoldLastsUntilReleasedOrUntilLeavingFails) {
    RunFor(2);  // The room's look for a prize ends by releasing the timer.
    // Has to come after the release mentioned above, which would otherwise undo this hold. The 12
    // seconds that follow are longer than eight checks take, so the hold alone keeps the bubble
    // away.
    The<SpeechBubbleManager>().StopCheckSpeechBubble();
    RunFor(12);
    EXPECT_FALSE(Shows());
    // The failed departure lifts the hold, but the idle checks still have to add up: nothing after
    // 6 seconds, and a bubble by 11.
    shell::TransitionManager::Instance()->LoadLevel("3DCooking");
    RunFor(6);
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(RunUntil(Shows, 5));
}

TEST_F(SpeechBubbleTest, FollowsTheRoutineAndWrapsAfterItsFifth) {
    EXPECT_EQ(Suggestion(3, 1), "thought_bath");
    EXPECT_EQ(Suggestion(3, 2), "thought_costume");
    // Position 5 wraps to tooth brushing at 0.
    EXPECT_EQ(Suggestion(3, 5), "thought_brushing");
    // The wrapped position is written back, so the stored index stays within the routine instead
    // of climbing.
    EXPECT_EQ(shell::UIRootCanvas::Instance()->speechBubbleGameIndex, 0);
    EXPECT_EQ(StateOf("ch_mibi"), "ch_baby_textbubble_nervously");
    RunFor(0.6);
    // A superset match ignores order and lets other sounds of the room pass.
    EXPECT_THAT(TakeTraced("sound"), testing::IsSupersetOf({"thought_pop", "thought_grubby_en"}));
}

TEST_F(SpeechBubbleTest, OffersOnlyWhatThisBuildCanEnter) {
    const auto routines = Assets::Load<SpeechBubbleRoutines>("speech_bubble_routines");
    const std::set<std::string> enterable = {"thought_bath",    "thought_brushing", "thought_costume",
                                             "thought_crayons", "thought_dishes",   "thought_car_wash",
                                             "thought_shapes",  "thought_cooking",  "thought_painting"};
    // The signed size matches the int counter and avoids a comparison of mixed signs.
    for (int routine = 0; routine < std::ssize(routines->gameTable); ++routine) {
        for (int position = 0; position < 5; ++position) {
            // Names the combination in a failure, including one raised inside the helper when no
            // bubble appears.
            SCOPED_TRACE(fmt::format("routine {} position {}", routine, position));
            EXPECT_TRUE(enterable.contains(Suggestion(routine, position)));
        }
    }
}

TEST_F(SpeechBubbleTest, WhatCannotBeEnteredGivesWayToTheRoutinesNext) {
    // Every game of this build can be entered, so the colouring, first of the first routine, is made absent:
    // the bubble reads the same loaded table. It is put back before the next test.
    const auto routines = Assets::Load<SpeechBubbleRoutines>("speech_bubble_routines");
    std::string& colouring = const_cast<SpeechBubbleRoutines&>(*routines).activities.at(0).GameSceneName;
    // The exchange puts in a scene that cannot be entered and hands back the real name for the
    // restore below.
    const std::string kept = std::exchange(colouring, "UpstairsRoomScene");
    EXPECT_EQ(Suggestion(0, 0), "thought_shapes");
    // The replacement is found further along the same routine, so the routine index must not move.
    EXPECT_EQ(shell::UIRootCanvas::Instance()->speechBubbleRoutineIndex, 0);
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    // An ASSERT there would return early and leave the changed name in the shared table.
    colouring = kept;
}

TEST_F(SpeechBubbleTest, ATapStartsTheGameButNotDuringALoad) {
    // For this type the scene name serves as the game's data key: a successful tap copies
    // "EggGameData" into DataKey.
    const SpeechBubbleActivity egg{.Type = SpeechBubbleActivityType::GamePlayer,
                                   .GameSceneName = "EggGameData",
                                   .AniName = "Locomotion"};
    ASSERT_EQ(Suggestion(3, 1), "thought_bath");
    The<SpeechBubble>().UpdateImages(egg);
    RunFor(1);
    // A known value beforehand makes it visible whether the tap wrote the key.
    shell::GameDataKey::DataKey = "AnotherGame";
    shell::TransitionManager::Instance()->LoadLevel("3DCooking");
    Tap("SpeechBubble");
    EXPECT_EQ(shell::GameDataKey::DataKey, "AnotherGame");
    // The tap was ignored, so the position is still 1. In the second half, with no load running,
    // the same tap moves it to 2.
    EXPECT_EQ(shell::UIRootCanvas::Instance()->speechBubbleGameIndex, 1);

    // Gives the running load time to finish before the room is opened afresh.
    RunFor(3);
    ASSERT_EQ(Suggestion(3, 1), "thought_bath");
    The<SpeechBubble>().UpdateImages(egg);
    RunFor(1);
    Tap("SpeechBubble");
    EXPECT_TRUE(shell::TransitionManager::Instance()->IsLoading());
    EXPECT_EQ(shell::GameDataKey::DataKey, "EggGameData");
    EXPECT_EQ(shell::UIRootCanvas::Instance()->speechBubbleGameIndex, 2);
}

TEST_F(SpeechBubbleTest, OneThatLeadsNowhereMakesWayForTheNextIdea) {
    ASSERT_EQ(Suggestion(3, 1), "thought_bath");
    The<SpeechBubble>().UpdateImages({.GameSceneName = "MainMenu", .AniName = "Locomotion"});
    RunFor(1);
    Tap("SpeechBubble");
    // This build lacks that scene, so no wipe starts for it.
    EXPECT_FALSE(shell::TransitionManager::Instance()->IsLoading());
    // The old bubble has to be gone first; otherwise the next wait would be met by it at once. The
    // new one comes from position 2, since the failed idea at 1 was passed over.
    EXPECT_TRUE(RunUntil([] { return !Shows(); }, 5));
    ASSERT_TRUE(RunUntil(Shows));
    EXPECT_EQ(Named("SpeechBubble").Get<Image>()->picture->Name(), "thought_costume");
}

TEST_F(SpeechBubbleTest, EveryActivityExistsOrIsListedAsUnbuilt) {
    for (const auto& activity : Assets::Load<SpeechBubbleRoutines>("speech_bubble_routines")->activities) {
        // The result is not used. What counts is whether asking for the scene raises a fault, and
        // the step gives that fault time to be counted.
        Bundles::MissingBytes({activity.GameSceneName});
        Step();
        EXPECT_EQ(Faults::Count(), 0) << activity.GameSceneName;
    }
}

}  // namespace
}  // namespace mibbo::characters
