/*
 * Tests the way from one scene to another: a single request at a time, the mask and the touch lock
 * that cover it, the room that is remembered, and the state left by a failed load. LoadLevel
 * returns before the scene has changed, so the tests run time and look at the stages in between or
 * wait for Settle. CommonUtilities holds flags shared with the transition, which has to put them
 * back at the end. The last test needs no transition and picks a spawn pose by the shape of the
 * screen.
 */
#include "engine/core/screen.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "shell/spawn/space_spawn_points.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

using CommonUtilities::canTouch;
using testing::ElementsAre;

using TransitionTest = ShellTest;

TEST_F(TransitionTest, LoadsTheFirstRequestBehindAMaskThatStopsTouches) {
    Enter(kKitchen);
    // Asked with a capital W, it still arrives in Hallway_Space_Scene, while the event keeps the
    // name as asked.
    EXPECT_TRUE(Transition()->LoadLevel("HallWay_Space_Scene", 1));
    EXPECT_FALSE(Transition()->LoadLevel("Yard_Space_Scene"));
    EXPECT_THAT(TakeEvents("scene_transition"),
                ElementsAre(R"({"from_scene":"Kitchen_Space_Scene","to_scene":"HallWay_Space_Scene"})"));
    // The second argument is a delay of 1 second. At 0.9 touches are already stopped, although the
    // mask is not there yet.
    RunFor(0.9);
    EXPECT_FALSE(canTouch);
    EXPECT_FALSE(Transition()->IsMaskShowing());

    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() != kKitchen; }));
    // Even in the corner the cover lies on top, so no touch gets past it. Once all has settled,
    // nothing is left in the middle of the screen.
    EXPECT_EQ(Pointers::TopmostAt({1, 1}), Scenes::Find("hole/cover"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Scenes::CurrentName(), "Hallway_Space_Scene");
    EXPECT_TRUE(canTouch);
    EXPECT_FALSE(Pointers::TopmostAt({640, 360}));
}

TEST_F(TransitionTest, NamesTheRoomEnteredRemembersTheRoomLeftAndSoundsButForTheFirstEntry) {
    // lastRoom changes only when a room is left: going from the yard to the bathroom sets it to
    // the yard, and leaving the bathroom game or the title keeps it there.
    const struct {
        const char *to, *logged, *lastRoom;
        bool sounds;
    } kJourney[] = {{kLivingRoom, "livingroom", "", false},
                    {"Yard_Space_Scene", "garden", kLivingRoom, true},
                    {"BathRoom_Ingame_Brush_Scene", "bathroom", "Yard_Space_Scene", true},
                    {"Title_Scene", "", "Yard_Space_Scene", true},
                    {kKitchen, "kitchen", "Yard_Space_Scene", true}};
    Enter("Title_Scene");
    for (const auto& leg : kJourney) {
        SCOPED_TRACE(leg.to);
        Transition()->LoadLevel(leg.to);
        // The sound belongs to the start of a transition, so it is taken after a moment and before
        // TakeEvents empties the trace.
        RunFor(0.1);
        EXPECT_EQ(!TakeTraced("sound").empty(), leg.sounds);
        ASSERT_TRUE(Settle());
        EXPECT_THAT(TakeEvents("scene_enter"), ElementsAre(fmt::format(R"({{"scene":"{}"}})", leg.logged)));
        EXPECT_EQ(Transition()->last_Space_SceneName, leg.lastRoom);
    }
}

TEST_F(TransitionTest, AFailedLoadLeavesTheChildFreeInTheRoomEvenWhenTheMaskWasToStayClosed) {
    Enter(kKitchen);
    std::string failed;
    Transition()->LoadFailed.Connect([&](const std::string& scene) { failed = scene; });
    // All of this is state that a scene would use on arrival. As none arrives, the failed load
    // must clear it itself, or the mask would stay closed and touches dead.
    CommonUtilities::stopEndTransition = true;
    canTouch = false;
    Transition()->playerPositionData.emplace();
    Transition()->LoadLevel("UpstairsRoomScene");

    ASSERT_TRUE(Settle());
    EXPECT_EQ(Scenes::CurrentName(), kKitchen);
    EXPECT_EQ(failed, "UpstairsRoomScene");
    EXPECT_TRUE(canTouch);
    EXPECT_FALSE(CommonUtilities::stopEndTransition);
    EXPECT_FALSE(Transition()->playerPositionData);
}

TEST_F(TransitionTest, TheArrivingSceneOpensTheMaskOnceItHasTurnedTheScreen) {
    store->Put(
        {"scene", "Turning"},
        R"({"name": "scene", "children": [{"name": "a", "components": [{"type": "OrientationChecker"}]}]})");
    Screen::SetOrientation(Screen::Orientation::Portrait);
    // The flag tells the transition to leave the mask closed after the load; the arriving scene
    // then has to open it.
    CommonUtilities::stopEndTransition = true;
    Transition()->LoadLevel("Turning");
    ASSERT_TRUE(RunUntil([] { return !Transition()->IsLoading(); }));

    RunFor(0.5);
    EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Landscape);
    // A hole of size 0 is a closed mask: the screen has turned by now, but the turn stays hidden.
    // 0.9 seconds later the mask is gone and the flag is down.
    EXPECT_EQ(Scenes::Find("hole")->Get<UiRect>()->Size(), Vec2(0));
    RunFor(0.9);
    EXPECT_FALSE(Transition()->IsMaskShowing());
    EXPECT_FALSE(CommonUtilities::stopEndTransition);
}

TEST_F(TransitionTest, NeitherHolderOfTheTouchLockCanUnlockTheOther) {
    Enter(kKitchen);
    // This hold belongs to the kitchen and must go with it, or touches would stay closed in the
    // next room.
    canTouch.Hold("Video");
    Transition()->LoadLevel(kLivingRoom);
    SceneObject& listener = SceneObject::Create("listener");
    // The listener has to outlive the scene change to hear that the new scene has loaded.
    listener.KeepAcrossScenes();
    Scenes::Loaded().Connect(&listener, [](const std::string&) {
        // Setting the flag does not lift a hold, so touches stay closed while the transition has
        // its own.
        canTouch = true;
        EXPECT_FALSE(canTouch) << "the transition's hold outlasts the unload";
        canTouch.Hold("Reward");
        // Holding twice under one name counts once, which is why the single Release below opens
        // touches.
        canTouch.Hold("Reward");
    });

    ASSERT_TRUE(Settle());
    EXPECT_FALSE(canTouch);
    canTouch.Release("Reward");
    EXPECT_TRUE(canTouch) << "one release is enough, and the old scene's hold is gone";
}

TEST_F(TransitionTest, ASpawnPointHasAPoseForEachShapeOfScreenAndTheEarlierListWins) {
    SpaceSpawnPoints points;
    // Both lists have "Door", and only the second gives positions. Any x from the table below
    // proves that spaceToSpacePoints comes before videoPoints, whichever was filled first.
    points.videoPoints = {{.spawnKey = "Door"}};
    points.spaceToSpacePoints = {{.spawnKey = "Door", .pos_16x9{16}, .pos_21x9{21}, .pos_4x3{4}}};
    // Each pair stands on either side of a limit: 2200 / 1000 = 2.2 is already 21x9 and 2.199 is
    // 16x9, while 1.361 is still 16x9 and 1.36 is 4x3.
    const std::pair<IVec2, float> kScreens[] = {
        {{2200, 1000}, 21}, {{2199, 1000}, 16}, {{1361, 1000}, 16}, {{1360, 1000}, 4}};
    for (const auto& [size, x] : kScreens) {
        Screen::SetWindowSize(size);
        EXPECT_EQ(points.TryGetSpawn("Door", AspectBucketer::Current())->position.x, x) << size.x;
    }
    // Keys are matched by exact case, so "door" finds nothing.
    EXPECT_FALSE(points.TryGetSpawn("door", AspectBucket::_4x3));
}

}  // namespace
}  // namespace mibbo::shell
