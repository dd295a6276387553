/*
 * Drives the main character through taps, teleports and held keys in small scenes and checks where
 * he stands, what he plays and whether his walking agent is on. The tests act on live components
 * or send touches and keys, let a measured time pass where the result needs it, and then read
 * position, animation state or traced sounds. Several results depend on order: the transition data
 * has to be set before a room opens, since the arrival is decided while it opens, and the trace
 * has to be emptied before a teleport whose sounds are compared exactly.
 */
#include <gmock/gmock.h>

#include "characters/movement/look_at_target_controller.h"
#include "characters/prototype/character_movement.h"
#include "engine/navigation/walk_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "rooms/props/common_touchable_system.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"
#include "support/rehearsal_test.h"

namespace mibbo::characters {
namespace {

using testing::ElementsAre;

class MovementTest : public RehearsalTest {
protected:
    // Projects through the camera that is main at the time of the call, so the point has to be
    // worked out again after another scene is opened.
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    // Waits and does nothing else, which gives a prop's act an exact length.
    static Routine Act(float seconds) { co_await Seconds{seconds}; }
};

TEST_F(MovementTest, NearTeleportIsImmediateAndLeavesTheAgentOff) {
    bool arrived = false;
    // No step runs between this call and the checks, so a near teleport has to move him and run
    // the callback before it returns. A distance of 2.99 counts as near; the 7 units used below do
    // not.
    The<PlayerMovement>().TeleportAndCallback(Player().Position() + Vec3{2.99f, 0, 0}, kNoRotation,
                                              [&] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(IsAt(Player(), {2.99f, 0, 0}));
    EXPECT_FALSE(The<WalkAgent>().IsEnabled());
}

TEST_F(MovementTest, FarTeleportMovesHimWhileHidden) {
    // Empties the trace, so the sound check at the end sees this teleport alone.
    Trace::Take();
    bool arrived = false;
    The<PlayerMovementJoystick>().TeleportAndCallback({7, 0, 0}, kNoRotation, [&] { arrived = true; });
    // The checks fall at 0.45, 0.9, 1.4, 1.9 and 2.1 seconds: still visible, hidden at the old
    // place, hidden at the new place, visible again, and finally the callback. A change to any of
    // the effect's durations can move a stage past its check.
    RunFor(0.45);
    EXPECT_TRUE(Named("ch_mibi").IsActive());
    RunFor(0.45);
    EXPECT_FALSE(Named("ch_mibi").IsActive());
    EXPECT_TRUE(IsAt(Player(), {0, 0, 0}));
    RunFor(0.5);
    EXPECT_FALSE(Named("ch_mibi").IsActive());
    EXPECT_TRUE(IsAt(Player(), {7, 0, 0}));
    RunFor(0.5);
    EXPECT_TRUE(Named("ch_mibi").IsActive());
    // The callback comes after he is visible again, not together with it, so code that waits for
    // it never starts on a hidden character.
    EXPECT_FALSE(arrived);
    RunFor(0.2);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(The<WalkAgent>().IsEnabled());
    // The match is ordered and complete: the appear sound is traced before the disappear sound,
    // and there is no third.
    EXPECT_THAT(TakeTraced("sound"), ElementsAre("teleport_appear", "teleport_disappear"));
}

TEST_F(MovementTest, HiddenTeleportWaitsForThePropAndBringsThePuffBack) {
    Trace::Take();
    PlayerMovement& movement = The<PlayerMovement>();
    // The teleport is itself a routine, so it has to be started on the component. It hides him,
    // sends the puff to the given pose, and waits for the three-second act to end before showing
    // him.
    movement.StartRoutine(movement.TeleportAndHiddenCharacter({7, 0, 0}, kNoRotation, {.position{8, 1, 2}},
                                                              [] { return Act(3); }));
    RunFor(1.2);
    EXPECT_TRUE(IsAt(Named("PlayerVFX"), {8, 1, 2}));
    RunFor(2.5);
    EXPECT_FALSE(Named("ch_mibi").IsActive());
    // At 3.7 seconds the act is over but he is still hidden. The lookup goes through his own
    // object, so it also requires the puff to be his child again, not just to stand at the right
    // place.
    EXPECT_TRUE(IsAt(Named("Player_mibbo/PlayerVFX"), {7, 0, 0}));
    RunFor(0.5);
    EXPECT_TRUE(Named("ch_mibi").IsActive());
    EXPECT_TRUE(The<WalkAgent>().IsEnabled());
    EXPECT_THAT(TakeTraced("sound"), ElementsAre("teleport_appear"));
}

TEST_F(MovementTest, JoystickInterruptsActingOnlyWhileHeIsFreeToWalk) {
    PlayerMovement& movement = The<PlayerMovement>();
    movement.anim->Play("dance");
    // With the agent off he counts as busy, so the tap must leave the dance playing. The same tap
    // with the agent on ends it.
    movement.EnableAgent(false);
    Tap("Joystick");
    EXPECT_EQ(StateOf("ch_mibi"), "dance");

    movement.EnableAgent(true);
    Tap("Joystick");
    EXPECT_EQ(StateOf("ch_mibi"), "Locomotion");

    // Some props switch the agent on again as soon as they have started the teleport.
    ASSERT_TRUE(RunUntil([] { return Named("SpeechBubble").IsActive(); }));
    movement.TeleportAndCallback({7, 0, 0}, kNoRotation);
    movement.EnableAgent(true);
    Tap("Joystick");
    // The agent is on here, yet the teleport animation has to survive the tap, so the agent's
    // state alone cannot decide whether the joystick may interrupt.
    EXPECT_EQ(StateOf("ch_mibi"), PlayerMovement::ANIM_TELEPORT);
}

TEST_F(MovementTest, JoystickObeysTheTouchLockInFourRoomsOnly) {
    // One room of each kind: in the yard a locked touch must not steer, in the kitchen it still
    // does.
    for (const auto& [room, steers] : {std::pair{"Yard_Space_Scene", false}, {"Kitchen_Space_Scene", true}}) {
        Open(kRoom);
        Scenes::Create(room);
        Scenes::SetCurrent(room);
        // The joystick is replaced by a clone made after the current scene was set, so that it
        // starts up in this room. The clone has to be taken before DestroyNow, because the
        // reference is of no use afterwards, and the step gives the new control time to start.
        SceneObject& original = Named("Joystick");
        original.Clone(original.Parent()).SetName("fresh");
        original.DestroyNow();
        Step();

        shell::CommonUtilities::canTouch = false;
        // The touch lands 40 to the right of the control's centre, so a joystick that responds
        // moves him along positive x.
        hand.Tap(drive::PointToTouch("fresh") + Vec2{40, 0});
        EXPECT_EQ(Player().Position().x > 0.1f, steers) << room;
    }
}

TEST_F(MovementTest, ArrivesAtThePortalThatNamesBothRoomsUnlessAPoseIsStored) {
    const auto transitions = shell::TransitionManager::Instance();
    // A key has to be a room, "To" and this room's name to select a portal. The first row does and
    // leads to (6, 0, -2); a room without a portal here, a key with one name and a key with a
    // trailing "To" all fall back to the origin.
    const std::pair<std::string, Vec3> arrivals[] = {
        {"KitchenToRehearsal", {6, 0, -2}},
        {"YardToRehearsal", {0, 0, 0}},
        {"Rehearsal", {0, 0, 0}},
        {"KitchenToRehearsalTo", {0, 0, 0}},
    };
    for (const auto& [key, place] : arrivals) {
        transitions->spawnId = key;
        Open(kRoom);
        EXPECT_TRUE(IsAt(Player(), place)) << key;
    }

    transitions->spawnId = "KitchenToRehearsal";
    // Both sources are set at once, and the stored pose wins: he arrives at x = -7, not at the
    // portal's 6.
    transitions->playerPositionData = shell::PlayerPositionData{.position{-7, 0, -1}};
    Open(kRoom);
    EXPECT_TRUE(IsAt(Player(), {-7, 0, -1}));
    EXPECT_NEAR(Camera::Main()->Object().Position().x, -7, 0.1);
    // The pose is used up by the arrival. Left in place, it would override the portal on the next
    // one.
    EXPECT_FALSE(transitions->playerPositionData);
}

TEST_F(MovementTest, AnimationSetIsChosenByTheLastPieceOfItsKey) {
    PlayerMovementJoystick& joystick = The<PlayerMovementJoystick>();
    const auto set = std::make_shared<AnimationSet>();
    set->key = "kite";
    // Idle and walk share one clip, so the result does not depend on whether he is moving.
    set->idle = set->walk = joystick.anim->Controller()->FindClip("talk");
    joystick.animationSets.push_back(set);
    // Steps first, because a changed set shows in the animator's state only after an update.
    const auto playing = [&] {
        Step();
        return joystick.anim->CurrentState().clip->Name();
    };

    // The last piece of "hand_piece_kite" is "kite", which matches the key. The last piece of
    // "kite_unknown" is "unknown", which matches nothing, so the set in use stays rather than
    // falling back to idle.
    joystick.SetAnimationSet("hand_piece_kite");
    EXPECT_EQ(playing(), "talk");
    joystick.SetAnimationSet("kite_unknown");
    EXPECT_EQ(playing(), "talk");
    joystick.ResetAnimationSet();
    EXPECT_EQ(playing(), PlayerMovementJoystick::IDLE_ANIM);
}

TEST_F(MovementTest, FloorTapsWalkHimOnlyWithoutAJoystickControllerAndNotOnBlockingProps) {
    const Vec3 goal{2, 0, -1};
    hand.Tap(OnScreen(goal));
    RunFor(2);
    EXPECT_TRUE(IsAt(Player(), {0, 0, 0}));

    Open("EmotionWheelScene");
    auto& prop = Named("ground").Add<rooms::CommonTouchableSystem>();
    hand.Tap(OnScreen(goal));
    RunFor(2);
    EXPECT_TRUE(IsAt(Player(), {0, 0, 0}));

    // Place and tap are the same as before, so the flag alone makes the difference between staying
    // and walking. It blocks unless it is cleared.
    prop.BlocksPlayerMove = false;
    hand.Tap(OnScreen(goal));
    EXPECT_FALSE(The<PlayerController>().IsPlayerIdle());
    RunFor(2);
    EXPECT_TRUE(IsAt(Player(), goal));
    EXPECT_TRUE(The<PlayerController>().IsPlayerIdle());
}

TEST_F(MovementTest, ADragThatEndsOverTheInterfaceDoesNotSteerOn) {
    Open("EmotionWheelScene");
    hand.Drag({{640, 400}, drive::PointToTouch("btn_look")}, 0.2);
    // Read directly after the release. If a release over a button were missed, he would go on
    // walking during the next second.
    const Vec3 stop = Player().Position();
    RunFor(1);
    EXPECT_TRUE(IsAt(Player(), stop));
    EXPECT_TRUE(The<PlayerController>().IsPlayerIdle());
}

TEST_F(MovementTest, LookingFollowsItsTargetUntilStopped) {
    Open("EmotionWheelScene");
    auto& cat = The<LookAtTargetController>();
    // Measures the angle between the cat's gaze and the line to the player, afresh on each call,
    // so it follows both of them.
    const auto degreesOff = [&] {
        return AngleBetween(cat.Object().Forward(), Player().Position() - cat.Object().Position());
    };
    // The second tap repeats the request while the cat is already looking; it must neither stop
    // the looking nor upset it.
    Tap("btn_look");
    Tap("btn_look");
    Player().SetPosition({-3, 0, 0});
    RunFor(2);
    EXPECT_LT(degreesOff(), 3);

    Tap("btn_stop");
    // He moves to the other side while nothing follows him, so a gaze that has really stopped ends
    // up far off target. A small angle here would mean that the cat still turns.
    Player().SetPosition({4, 0, -1});
    RunFor(2);
    EXPECT_GT(degreesOff(), 45);
}

TEST_F(MovementTest, KnowsWhetherHeFacesTheCamera) {
    EXPECT_TRUE(The<PlayerMovement>().CheckRotaionWay());
    Player().SetEuler({0, 110, 0});
    EXPECT_FALSE(The<PlayerMovement>().CheckRotaionWay());
}

TEST_F(MovementTest, PrototypeKeysSteerAsTheCameraLooks) {
    Open("PrototypeMovementScene");
    // With the camera turned 90 degrees about y, "up" has to lead along positive x instead of z.
    Camera::Main()->Object().SetEuler({0, 90, 0});
    Input::Submit(Input::KeyEvent{"up", true});
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Movement is applied by this call, once a frame. Sixty frames make one second, so the
        // distance covered equals the speed.
        The<CharacterMovement>().MoveByKeyboard();
    }
    EXPECT_TRUE(IsAt(Named("walker"), {The<CharacterMovement>().speed, 0, 0}));
    EXPECT_NEAR(Named("walker").Forward().x, 1, 0.01);
}

}  // namespace
}  // namespace mibbo::characters
