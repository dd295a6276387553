/*
 * Plays the gallery and the annex and leaves them by doors, menu props, pads and buttons, checking
 * where Mibbo lands and what a refused change leaves behind. Every test starts with a fresh Enter,
 * then acts by real taps, by moving Mibbo, or by calling a component's touch handler directly when
 * a tap could not get through. The results are read from the transition manager and from the
 * static touch lock and game key, which the tests also set by hand to build the awkward cases.
 */
#include "engine/render/renderer.h"
#include "play/rooms/room_tour.h"
#include "rooms/effects/leaving_effects.h"
#include "rooms/entries/game_entries.h"
#include "rooms/portals/interactable_portal.h"
#include "rooms/portals/leave_room.h"
#include "rooms/portals/player_return_position.h"
#include "rooms/portals/portal.h"
#include "rooms/props/routine_runner.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rooms {
namespace {

constexpr char kGallery[] = "PropGallery_Space_Scene";
constexpr char kAnnex[] = "PropAnnex_Space_Scene";

class WaysOut : public RoomTour {
protected:
    static shell::TransitionManager& Transition() { return *shell::TransitionManager::Instance(); }
    static float DistanceFromMibbo(Vec3 point) { return glm::distance(Mibbo().Position(), point); }

    // Places Mibbo on the pad instead of walking him, so no path is needed, and runs three frames
    // for the room to notice him there.
    void StepOnto(const std::string& pad) {
        const Vec3 middle = Named(pad).Position();
        Mibbo().SetPosition(middle);
        Step(3);
    }
};

TEST_F(WaysOut, MibboArrivesAtTheDoorThatLeadsBack) {
    Enter(kGallery);
    GoThrough("door_annex", kAnnex);
    // A load without a spawn leaves Mibbo at the origin, as the next test shows, so standing
    // within 1 of the door back means that the spawn was used.
    EXPECT_LT(DistanceFromMibbo(Named("door_gallery").Position()), 1);
    GoThrough("door_gallery", kGallery);
    EXPECT_LT(DistanceFromMibbo(Named("door_annex").Position()), 1);
}

TEST_F(WaysOut, AReturnPoseServesOnlyItsOwnRoomAndOnlyAfterALoad) {
    Enter(kGallery);
    WalkUntilInView("pr_menu");
    const Vec3 stood = Mibbo().Position();
    GoThrough("pr_menu", "SceneMenu");
    Tap("btn_gallery");
    AwaitScene(kGallery);
    EXPECT_LT(DistanceFromMibbo(stood), 0.1f);

    // With the touch lock closed the tap must be refused before a pose is kept. The check would
    // also fail if the pose from the first trip had not been used up. The lock is static, so it is
    // opened again at once for the steps below.
    shell::CommonUtilities::canTouch = false;
    Tap("pr_menu");
    shell::CommonUtilities::canTouch = true;
    EXPECT_FALSE(Transition().playerPositionData);

    // This trip keeps a pose for the gallery, but the load goes to the annex. Mibbo must then
    // stand at the origin and not where he stood in the other room.
    GoThrough("pr_menu", "SceneMenu");
    Transition().LoadLevel(kAnnex);
    AwaitScene(kAnnex);
    EXPECT_LT(DistanceFromMibbo(Vec3(0)), 0.1f);
}

TEST_F(WaysOut, AGameThatIsNotBuiltStartsNoSceneChangeAndLeavesMibboFree) {
    const struct {
        const char* scene;
        bool useGamePlayer;
        // The three cases are a scene given by name, a key looked up through the game player, and
        // the game player with no key at all.
        const char* key;
    } unbuilt[] = {{"3DCooking", false, ""}, {"", true, "UpstairsRoomScene"}, {"", true, ""}};
    Enter(kGallery);
    WalkUntilInView("pr_menu");
    for (const auto& game : unbuilt) {
        SCOPED_TRACE(game.scene + std::string(game.key));
        auto& entry = *Named("pr_menu").Get<EnterGame>();
        entry.m_GameSceneName = game.scene;
        entry.m_UseGamePlayer = game.useGamePlayer;
        entry.m_GameKey = game.key;
        // A known key is set before the tap, so that an entry which writes its own key before
        // finding out that it cannot load is caught below.
        shell::GameDataKey::DataKey = "MainMenu";
        Tap("pr_menu");
        EXPECT_NE(Named("pr_menu").LocalScale(), Vec3(1)) << "the prop gives no answer";
        // Checks on every one of 30 frames, the first before any further step, because a mask that
        // closed and opened again would not show at the end.
        for (int frame = 0; frame < 30; ++frame, Step()) {
            ASSERT_FALSE(Transition().IsLoading() || Transition().IsMaskShowing());
        }
        EXPECT_EQ(shell::GameDataKey::DataKey, "MainMenu");
        EXPECT_FALSE(Transition().playerPositionData);
        ExpectMibboFree();
    }
    // The speech bubble can only come up if its timer runs, so this shows that no refused tap left
    // it held.
    EXPECT_TRUE(RunUntil([] { return Named("SpeechBubble").IsActive(); }, 20));

    SceneObject& board = SceneObject::Create("board");
    board.Add<RaycastGameEnter>([](auto& game) { game.dataKey = "UpstairsRoomScene"; }).OnTouch(Vec3(0));
    EXPECT_FALSE(Transition().IsLoading());
}

TEST_F(WaysOut, ATapDuringASceneChangeAltersNothing) {
    Enter(kGallery);
    SceneObject& late = SceneObject::Create("late");
    late.Add<PlayerReturnPosition>();
    auto& entry = late.Add<GameEntryProp>();
    // The word Late marks what these entries would write, so a value that slips through is told
    // apart from the door's own.
    entry.m_RaycastGameEnter = late.Add<RaycastGameEnter>([](auto& game) { game.dataKey = "Late"; });
    auto& effect = late.Add<GameEffect>();
    effect.gameSceneName = "Late";
    effect.useGamePlayer = true;
    auto& portal = late.Add<Portal>([](Portal& door) { door.sceneSpawnId = "LateToLate"; });

    Named("door_annex").Get<Portal>()->OnTouch(Vec3(0));
    // Opens the lock by force, so that what refuses the calls below is the change under way and
    // not the lock.
    shell::CommonUtilities::canTouch = true;
    entry.OnTouch(Vec3(0));
    effect.Handle();
    portal.OnTouch(Vec3(0));
    EXPECT_EQ(shell::GameDataKey::DataKey, "");
    EXPECT_EQ(Transition().spawnId, "GalleryToAnnex");
    EXPECT_FALSE(Transition().playerPositionData);
    // The change under way drops another, so a way out must not answer that it began one: what its
    // caller does next, such as keeping the mask closed, would be for a scene that never comes.
    EXPECT_FALSE(LeaveFor(kGallery));
}

TEST_F(WaysOut, EntryPointsIgnoreTapsOnTheInterface) {
    Enter(kAnnex);
    SceneObject& block = Named("pr_cooking");
    // The block's own way to the cooking game leads nowhere in this build, so the proof of a tap that
    // reaches it is a game that is built.
    block.Add<GameEntryProp>().m_RaycastGameEnter =
        SceneObject::Create("game").Add<RaycastGameEnter>([](auto& game) { game.dataKey = "EggGameData"; });
    const auto tapItAt = [&](Vec2 point) {
        // Puts the block five units along the camera's ray through the point, with its origin 0.4
        // below the ray. It is thus under the finger wherever the tap lands on the screen.
        block.SetPosition(Camera::Main()->ScreenToRay(point).At(5) - kUp * 0.4f);
        hand.Tap(point);
    };
    tapItAt(drive::PointToTouch("btn_Simple"));
    EXPECT_FALSE(Transition().IsLoading());
    // The same set-up away from the button must load. Without this the first check could pass
    // merely because the block was missed.
    tapItAt({640, 400});
    EXPECT_TRUE(Transition().IsLoading());
}

TEST_F(WaysOut, StairsAndAWaitingPortalTakeMibboWhoWalksIn) {
    for (const char* pad : {"pad_stairs", "pad_tagged_stairs", "pad_waiting"}) {
        SCOPED_TRACE(pad);
        Enter(kAnnex);
        StepOnto(pad);
        AwaitScene(kGallery);
    }
    // Stepping off before the wait is over must cancel it: two seconds later he is still in the
    // annex.
    Enter(kAnnex);
    StepOnto("pad_waiting");
    Mibbo().SetPosition(Vec3(0));
    RunFor(2);
    EXPECT_EQ(Scenes::CurrentName(), kAnnex);
}

TEST_F(WaysOut, AnAskingPortalClosesItsQuestionAndSurvivesAFailedLoad) {
    const auto isAsking = [] {
        RunFor(1);
        return static_cast<bool>(Scenes::Find("ConfirmButton"));
    };
    Enter(kAnnex);
    StepOnto("pad_asking");
    EXPECT_TRUE(isAsking());
    Mibbo().SetPosition(Vec3(0));
    EXPECT_FALSE(isAsking());

    // The first destination fails to load, so the second round finds the pad only if the annex is
    // still open; Named throws otherwise. Moving Mibbo to the origin takes him off the pad, so
    // that the next StepOnto is a new arrival.
    for (const char* destination : {"KitchenScene", kGallery}) {
        Named("pad_asking").Get<InteractablePortal>()->destinationSceneKey = destination;
        StepOnto("pad_asking");
        ASSERT_TRUE(isAsking());
        Tap("ConfirmButton");
        EXPECT_FALSE(isAsking());
        Mibbo().SetPosition(Vec3(0));
        ExpectMibboFree();
    }
    EXPECT_EQ(Scenes::CurrentName(), kGallery);
}

TEST_F(WaysOut, TheCatGreetsAndTheScreenFadesWhileMibboIsThere) {
    Enter(kAnnex);
    const auto alpha = [] { return Named("screen").GetInChildren<Renderer>()->material.color.a; };
    WalkTo({5.5f, 0, 2});
    EXPECT_TRUE(Named("Zoom").IsActive());
    EXPECT_EQ(StateOf("cat"), "interact");

    WalkTo({8.5f, 0, -1});
    RunFor(1);
    EXPECT_FALSE(Named("Zoom").IsActive());
    // The comparison allows only rounding error, so the fade has to land on its end value within
    // the second, not just draw near it.
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
    WalkTo({4, 0, -1});
    RunFor(1);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(WaysOut, TheLockCanvasLeadsHomeAndTheRoutineRunnerComesAlong) {
    Enter(kGallery);
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    // A second runner is made while the first lives. After two scene changes the first must still
    // be the instance, and the object of the second must be gone.
    const Ref<SceneObject> copy = SceneObject::Create("copy").Add<RoutineRunner>().Object();
    GoThrough("pr_menu", "SceneMenu");
    Tap("btn_home");
    AwaitScene("LivingRoom_Space_Scene");
    EXPECT_TRUE(runner && runner == RoutineRunner::Instance());
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace mibbo::rooms
