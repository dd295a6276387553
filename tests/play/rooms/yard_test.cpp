/*
 * Plays the yard, where a tapped prop may take Mibbo over for a clip, run an effect, or send Kuri
 * round with the camera. Such an act borrows shared state: the touch lock, the hold on the speech
 * bubble, the camera's target and offset, and the limiter on Mibbo. The tests start an act, look
 * at that state while it runs, wait for it to end, and check that everything borrowed was given
 * back. Some change a prop's settings on the live component, which is harmless to the others
 * because SetUp starts the app anew for each test.
 */
#include "engine/render/mesh_renderer.h"
#include "play/rooms/room_tour.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/viewport_boundary_limiter.h"
#include "rooms/yard/kuri_moving_controller.h"
#include "rooms/yard/yard_interaction.h"

namespace mibbo {
namespace {

class Yard : public RoomTour {
protected:
    void SetUp() override { Enter("Yard_Space_Scene"); }

    static rooms::CameraBoundaryFollow& Follow() {
        return *Camera::Main()->Object().Get<rooms::CameraBoundaryFollow>();
    }
    static rooms::YardInteraction& Interaction(const std::string& prop) {
        return *Named(prop).Get<rooms::YardInteraction>();
    }
    static rooms::KuriMovingController& Kuri() { return *Named("Kuri").Get<rooms::KuriMovingController>(); }
    static bool IsActing() { return StateOf("Player_mibbo/ch_mibi").starts_with("ch_baby_garden_"); }
    static bool IsLimited() { return Mibbo().Get<rooms::ViewportBoundaryLimiter>()->enableLimit; }
    // Reads the root inside the model, not the player's object, because a clip can carry the model
    // along while the object stays put.
    static Vec3 WhereMibboShows() { return Named("Player_mibbo/ch_mibi/root").Position(); }
};

TEST_F(Yard, EveryThingAnswers) {
    // Each name serves as both the tapped and the watched object. A prop that gives no answer is
    // reported and the list goes on, but one that cannot be found or brought into view throws and
    // ends the test.
    Visit({"pr_yard_snail", "pr_yard_barbecue", "pr_yard_scooter", "pr_yard_pinwheel", "pr_yard_washing",
           "pr_yard_pool", "pr_yard_sprinkler", "pr_yard_swing", "pr_yard_molehill", "pr_yard_birdhouse",
           "pr_yard_sandpit", "pr_yard_apple_tree", "pr_yard_carrot", "pr_yard_sunflower", "pr_yard_gnome",
           "pr_yard_pond", "pr_yard_trampoline", "pr_yard_beehive"});
}

// The clips are in the world's coordinates, so a prop that is moved without its clip makes him jump. He is
// walked there first: that switches on the limiter, which must not drag him from the origin.
TEST_F(Yard, MibboActsFromWhereHeIsBroughtToWhereHeIsLeft) {
    for (const std::string game : {"scooter", "pool", "swing", "sandpit", "carrot", "trampoline"}) {
        SCOPED_TRACE(game);
        const rooms::YardInteraction& prop = Interaction("pr_yard_" + game);
        const Vec3 start = prop.m_EndPosition.position;
        WalkTo({start.x + 1.5f, 0, 0});
        Tap("pr_yard_" + game);
        ASSERT_TRUE(RunUntil(IsActing));
        EXPECT_EQ(StateOf("Player_mibbo/ch_mibi"), "ch_baby_garden_" + game);
        // The closed lock matters to the loop below too: it ends when the lock opens, so with an
        // open one it would measure a single step.
        EXPECT_FALSE(shell::CommonUtilities::canTouch);
        EXPECT_TRUE(IsBubbleHeld());

        float longestStep = 0;
        // Measuring begins from the prop's end position, so the first step also catches a clip
        // that starts somewhere else.
        Vec3 last = start;
        ASSERT_TRUE(RunUntil([&] {
            longestStep = std::max(longestStep, glm::distance(last, WhereMibboShows()));
            last = WhereMibboShows();
            return shell::CommonUtilities::canTouch;
        }));
        EXPECT_LT(longestStep, 0.3f);
        EXPECT_FALSE(IsActing());
        EXPECT_FALSE(IsBubbleHeld());
        EXPECT_EQ(Follow().target->Name(), "Player_mibbo");
        EXPECT_FALSE(Named("Character_GRP").Parent());
        ExpectMibboFree();
    }
}

TEST_F(Yard, WhatAnActChangesIsPutBack) {
    rooms::YardInteraction& trampoline = Interaction("pr_yard_trampoline");
    trampoline.m_NeedHideObject = true;
    trampoline.m_HideMesh = Named("watering_can").Get<MeshRenderer>();
    trampoline.m_UseOtherInteraction = true;
    trampoline.m_OtherInteractionAnim = Named("pr_yard_gnome").Get<Animator>();
    // Read before the touch, since the act changes it: a usual z of -6 would have to be -7 during
    // the act and -6 again after it.
    const float usualZ = Follow().charcterOffset.z;

    trampoline.OnTouch({});
    ASSERT_TRUE(RunUntil(IsActing));
    Step(2);
    EXPECT_EQ(Follow().charcterOffset.z, usualZ - 1);
    EXPECT_FALSE(trampoline.m_HideMesh->IsRunning());
    EXPECT_EQ(StateOf("pr_yard_gnome"), "touch");
    // The gnome's animator plays in place of the trampoline's own, which therefore stays idle.
    EXPECT_EQ(StateOf("pr_yard_trampoline"), "idle");

    // This waits for the act to end, so it has to come before the checks on what was put back.
    ExpectMibboFree();
    EXPECT_EQ(Follow().charcterOffset.z, usualZ);
    EXPECT_TRUE(trampoline.m_HideMesh->IsRunning());
}

TEST_F(Yard, AnEffectRunsOnceAtATimeAndAlwaysLetsGo) {
    // Empties the trace, so that only sounds from here on are counted.
    Trace::Take();
    Tap("pr_yard_barbecue");
    RunFor(1);
    Tap("pr_yard_barbecue");
    EXPECT_TRUE(IsBubbleHeld());
    // This is 2.4 seconds after the first tap but only 1.4 after the second. The effect must be
    // over by the first tap's clock, and one sound means that the second tap did not start it
    // again.
    RunFor(1.4);
    EXPECT_EQ(std::ranges::count(TakeTraced("sound"), "yard_barbecue"), 1);
    EXPECT_FALSE(Named("pr_yard_barbecue/fx").IsActive());
    EXPECT_FALSE(IsBubbleHeld());

    rooms::YardInteraction& barbecue = Interaction("pr_yard_barbecue");
    barbecue.m_NeedTouchBan = true;
    Tap("pr_yard_barbecue");
    EXPECT_FALSE(shell::CommonUtilities::canTouch);
    ExpectMibboFree();

    // With no particles to play, the effect must still open the lock and let go of the bubble's
    // timer.
    barbecue.m_Particle = nullptr;
    Tap("pr_yard_barbecue");
    ExpectMibboFree();
    EXPECT_FALSE(IsBubbleHeld());
}

TEST_F(Yard, KuriRunsTwoLapsWithTheCameraAndComesHome) {
    WalkTo({2, 0, 0});
    Tap("pr_yard_molehill");
    EXPECT_TRUE(Named("kuri_finger").IsActive());
    const Vec3 home = Named("Kuri").Position();
    // The corner of Kuri's round opposite his home, which he passes once in each lap.
    const Vec3 farCorner = home + Vec3{5, 0, 4};

    Tap("Kuri");
    EXPECT_FALSE(Named("kuri_finger").IsActive());
    EXPECT_FALSE(IsLimited());
    for (int lap = 0; lap < 2; ++lap) {
        ASSERT_TRUE(RunUntil([&] { return glm::distance(Named("Kuri").Position(), farCorner) < 0.15f; }));
        EXPECT_NEAR(Camera::Main()->Object().Position().x, farCorner.x, 0.5f);
        // Gives him time to leave the corner; otherwise the second wait would be met by the same
        // pass.
        RunFor(1);
    }
    ASSERT_TRUE(RunUntil([] { return !Kuri().IsBusy(); }, 3));
    // Compared exactly, so he must be set on his starting place at the end and not merely stop
    // near it.
    EXPECT_EQ(Named("Kuri").Position(), home);
    EXPECT_EQ(Named("Kuri").LocalScale(), Vec3{2.5f});
    EXPECT_TRUE(Named("kuri_finger").IsActive());
    EXPECT_TRUE(IsLimited());
    // The camera needs this time to travel back from Kuri to Mibbo.
    RunFor(1.5);
    EXPECT_NEAR(Camera::Main()->Object().Position().x, Mibbo().Position().x, 0.1f);
    ExpectMibboFree();

    Tap("Kuri");
    EXPECT_TRUE(Kuri().IsBusy()) << "he runs only once";
}

TEST_F(Yard, MibboMayWalkOffWhileKuriRuns) {
    WalkTo({2, 0, 0});
    Tap("Kuri");
    WalkTo({-8, 0, 0.5f});
    RunFor(1);
    EXPECT_NEAR(Mibbo().Position().x, -8, 0.3f) << "the view swept him along";
    ASSERT_TRUE(RunUntil([] { return !Kuri().IsBusy(); }));
    ExpectMibboFree();
}

TEST_F(Yard, KuriStopsEvenWhenHisStepsAreLong) {
    const Vec3 home = Named("Kuri").Position();
    Kuri().TriggerRun();
    // Game time is stretched 29 times, so 60 frames cover as much as 1740 usual ones. Steps that
    // long can jump over a corner, and a run that waited to come close to it would never end.
    Time::SetScale(29);
    Step(60);
    EXPECT_FALSE(Kuri().IsBusy());
    EXPECT_EQ(Named("Kuri").Position(), home);
}

TEST_F(Yard, KuriIgnoresATapOnTheInterface) {
    const Vec2 joystick = drive::PointToMoveTo("Joystick");
    // Puts Kuri on the camera's ray through the joystick, so that the tap would hit him if the
    // interface did not take it first.
    Named("Kuri").SetPosition(Camera::Main()->ScreenToRay(joystick).At(5) - kUp * 0.5f);
    Step(2);
    hand.Tap(joystick);
    EXPECT_FALSE(Kuri().IsBusy());
}

TEST_F(Yard, AMoodDoesNotTakeMibboOffTheScooter) {
    Tap("pr_yard_scooter");
    ASSERT_TRUE(RunUntil(IsActing));
    Tap("btn_mood");
    RunFor(0.5);
    // The mood is chosen while the scooter's clip is still running, and the clip must win.
    Tap("btn_mood_dance");
    RunFor(0.3);
    EXPECT_TRUE(IsActing());
    ExpectMibboFree();
}

TEST_F(Yard, DadAnswersAMood) {
    WalkTo({-8, 0, 0.5f});
    Tap("btn_mood");
    RunFor(0.5);
    Tap("btn_mood_dance");
    const auto dad = Named("ch_dad").GetInChildren<Animator>();
    // Looks for the word anywhere in the state's name, so the test does not depend on the full
    // name.
    EXPECT_TRUE(RunUntil([&] { return dad->CurrentState().name.find("dance") != std::string::npos; }, 5));
    // Lets the dance play on before Mibbo is checked, so that a hold which began late is noticed
    // as well.
    RunFor(8);
    ExpectMibboFree();
}

}  // namespace
}  // namespace mibbo
