/*
 * Checks the living room's larger performances and the limits on touching while they run. The
 * horse, slide and walker tests follow one pattern: tap, wait until the motion is visibly under
 * way, check what is hidden, followed or locked, then check that everything named is put back. The
 * horse and the walker go round twice, because something left over from the first run shows only
 * in the second. Other tests deal with what the camera sees: the egg's bubble on several screens,
 * a door behind the slide and balloons that hide Mibbo.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "play/rooms/room_tour.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/fading_object.h"
#include "shell/transition/transition_manager.h"

namespace mibbo {
namespace {

class LivingRoom : public RoomTour {
protected:
    void SetUp() override { Enter("LivingRoom_Space_Scene"); }

    static std::string Followed() {
        return Camera::Main()->Object().Get<rooms::CameraBoundaryFollow>()->target->Name();
    }
    static bool IsStandingHorseShown() {
        // The object stays and only its renderer is switched, so the test asks whether the
        // renderer is running, not whether the object is active.
        return Named("pr_livingroom_horse/rocker").Get<MeshRenderer>()->IsRunning();
    }
};

TEST_F(LivingRoom, TheSpentEggsBubbleIsReadWholeOnEveryScreen) {
    const auto isWhole = [] {
        // The eight corners of the box are projected one by one; a single corner off the screen is
        // enough to call the bubble cut off.
        const Bounds bubble = BoundsOf("egg_bubble");
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen = Camera::Main()->WorldToScreen(bubble.Corner(corner));
            if (seen.x < 0 || seen.y < 0 || seen.x > Screen::Width() || seen.y > Screen::Height())
                return false;
        }
        return true;
    };
    for (const IVec2& screen : {IVec2(1280, 720), IVec2(1024, 768), IVec2(1600, 720)}) {
        SCOPED_TRACE(screen.x);
        // Size first, then Launch, then the stored settings, then Start: the app has to find both
        // the screen and the spent egg in place when it starts.
        options.size = screen;
        Launch();
        StoredSettings::SetInt("EndedLoginRewardKey", 1);
        StoredSettings::SetString("EggTimer", "2027-03-10T08:00:00");
        app->Start();
        AwaitScene("LivingRoom_Space_Scene");
        RunFor(1);
        ASSERT_TRUE(Named("egg_bubble").IsActive());
        EXPECT_TRUE(isWhole());
    }
    // Where there is room, it stands over the egg.
    const Vec3 over = Named("egg_bubble").LocalPosition();
    // On the screens above the bubble may be shifted to fit. From here it has room, so its local x
    // must return to 0, straight above the egg.
    WalkTo(Named("daily_egg").Position() + Vec3(-2, 0, -2));
    RunFor(1);
    EXPECT_TRUE(isWhole());
    EXPECT_NEAR(Named("egg_bubble").LocalPosition().x, 0, 1e-3f) << over.x;
}

TEST_F(LivingRoom, EveryThingAnswers) {
    Visit({"pr_livingroom_sofa",
           "pr_livingroom_lamp",
           "pr_livingroom_rings",
           "pr_livingroom_horse",
           "pr_livingroom_train",
           "pr_livingroom_ball",
           "pr_livingroom_fishbowl",
           "pr_livingroom_clock",
           {"pr_livingroom_pinata", "ch_sis"},
           "pr_livingroom_radio",
           "pr_livingroom_walker",
           "pr_livingroom_plant",
           "pr_livingroom_fire",
           "pr_livingroom_zelppiano",
           {"pr_livingroom_slide", "Player_mibbo/ch_mibi"},
           "pr_livingroom_drum",
           "pr_livingroom_jackbox",
           "pr_livingroom_balloons"});
    EXPECT_TRUE(Named("Music").Get<AudioSource>()->IsPlaying()) << "the radio kept the music paused";
}

TEST_F(LivingRoom, TheHorseIsRiddenByAStandInWhileNothingElseAnswers) {
    WalkUntilInView("pr_livingroom_horse");
    for (int ride = 0; ride < 2; ++ride) {
        Tap("pr_livingroom_horse");
        ASSERT_TRUE(RunUntil([] { return Named("horse_ride").IsActive(); }));
        RunFor(1);
        EXPECT_FALSE(Mibbo().IsActive());
        EXPECT_FALSE(IsStandingHorseShown());
        EXPECT_EQ(CountMibbos(), 1);
        EXPECT_EQ(Followed(), "horse_ride");
        EXPECT_EQ(StateOf("horse_ride"), "gallop");
        // On the second ride this shows that the rider's motion began anew and did not carry on
        // from where the first ride left it.
        EXPECT_LT(Named("horse_ride/rocker/stand_in").Get<Animator>()->CurrentState().normalizedTime, 0.5f);
        // The sofa must stay idle, as touches are locked while the ride lasts.
        Tap("pr_livingroom_sofa");
        EXPECT_EQ(StateOf("pr_livingroom_sofa"), "Idle");

        ASSERT_TRUE(RunUntil([] { return Mibbo().IsActive(); }));
        EXPECT_FALSE(Named("horse_ride").IsActive());
        EXPECT_TRUE(IsStandingHorseShown());
        EXPECT_EQ(Followed(), "ch_mibi");
        EXPECT_LT(Mibbo().Forward().z, -0.99f);
        EXPECT_FALSE(IsBubbleHeld());
        ExpectMibboFree();
    }
}

TEST_F(LivingRoom, MibboClimbsTheSlideAndGetsHisOwnMotionsBack) {
    WalkUntilInView("pr_livingroom_slide");
    Tap("pr_livingroom_slide");
    // The height of the root bone is used, since it shows the climb itself; the tap alone does not
    // yet prove that he is on the slide.
    ASSERT_TRUE(RunUntil([] { return Named("Player_mibbo/ch_mibi/root").Position().y > 1; }));
    EXPECT_EQ(Followed(), "pr_livingroom_slide");
    EXPECT_FALSE(Named("pr_livingroom_slide").Get<BoxCollider>()->IsRunning());
    EXPECT_TRUE(IsBubbleHeld());

    ExpectMibboFree();
    EXPECT_EQ(Followed(), "ch_mibi");
    // The climb runs on another controller, and without the old one back he could no longer walk
    // with his usual motions.
    EXPECT_EQ(Named("Player_mibbo/ch_mibi").Get<Animator>()->Controller()->Name(), "mibbo_player");
    EXPECT_TRUE(Named("pr_livingroom_slide").Get<BoxCollider>()->IsRunning());
}

TEST_F(LivingRoom, TheWalkerPassesEveryWaypointAndIgnoresTouchesOnTheWay) {
    WalkTo({17.5f, 0, -12.4f});
    const SceneObject& walker = Named("pr_livingroom_walker");
    for (int walk = 0; walk < 2; ++walk) {
        Tap("pr_livingroom_walker");
        // The walk does not lock the room: other props can be touched while the walker is on its
        // way.
        EXPECT_TRUE(shell::CommonUtilities::canTouch);
        for (const auto& wayPoint : Named("walker_path").Children()) {
            EXPECT_EQ(StateOf("pr_livingroom_walker"), "march");
            // Tapped again at the start of each leg. Were the touch accepted, the march would
            // restart or break off, and the next waypoint would not be reached in time.
            Tap("pr_livingroom_walker");
            const auto isNear = [&] {
                return glm::distance(walker.Position(), wayPoint->Position()) < 1.05f;
            };
            ASSERT_TRUE(RunUntil(isNear, 4)) << wayPoint->Name();
        }
        RunFor(2);
        EXPECT_EQ(StateOf("pr_livingroom_walker"), "Idle");
        EXPECT_FALSE(IsBubbleHeld());
    }
}

TEST_F(LivingRoom, ATapOnTheSlideDoesNotReachTheDoorBehindIt) {
    WalkTo({24, 0, -12.6f});
    const Bounds slide = BoundsOf("pr_livingroom_slide");
    // A point just inside the upper far corner of the slide's box, 0.2 in from each face.
    const Vec2 ladder = Camera::Main()->WorldToScreen(slide.max - Vec3(0.2f));
    // Makes sure that the door really lies on this ray; without that, the test would pass even if
    // taps went through the slide.
    ASSERT_TRUE(std::ranges::any_of(Physics::RaycastAll(Camera::Main()->ScreenToRay(ladder)),
                                    [](const RayHit& hit) { return hit.Object().Name() == "door_hallway"; }));
    // A closed lock would hide the fault whenever the slide happens to be asked first.
    Named("TouchManager").SetActive(false);
    hand.Tap(ladder);
    EXPECT_FALSE(shell::TransitionManager::Instance()->IsLoading());
}

TEST_F(LivingRoom, TheToyBoxHopsAndLeadsIntoTheTidyUpGame) {
    WalkUntilInView("pr_livingroom_toybox");
    Trace::Take();
    Tap("pr_livingroom_toybox");
    // Both are checked straight after the tap: the hop has already changed the scale while the
    // load is starting.
    EXPECT_NE(Named("pr_livingroom_toybox").LocalScale(), Vec3(1));
    EXPECT_TRUE(shell::TransitionManager::Instance()->IsLoading());
    EXPECT_EQ(std::ranges::count(TakeTraced("event"), "game_enter"), 1);
}

TEST_F(LivingRoom, TheBalloonsFadeWhileTheyHideMibbo) {
    const auto alpha = [] { return Named("pr_livingroom_balloons").Get<rooms::FadingObject>()->Alpha(); };
    WalkTo({30, 0, -12.4f});
    // Standing at x 30 puts Mibbo behind the balloons. From x 22 they must be fully opaque again,
    // not merely on the way there.
    EXPECT_LT(alpha(), 0.5f);
    WalkTo({22, 0, -12.4f});
    EXPECT_EQ(alpha(), 1);
}

}  // namespace
}  // namespace mibbo
