/*
 * Plays the toy car wash through simulated touches and checks it by what then shows, moves and
 * sounds. The fixture starts the app in the wash scene, and PickAndFoam, Scrub and Rinse each
 * carry the game one station further, so they must follow Enter in that order. Outcomes are read
 * from scene objects, Animator states and the trace. Taking sounds or events from the trace
 * removes them, so a later check hears only what came after the last take. Distances are in pixels
 * and times in seconds.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/start_up.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/trace.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/stored_settings.h"
#include "games/care/carwash/toycar_wash_game_manager.h"
#include "games/care/carwash/toycar_wash_game_names.h"
#include "support/app_test.h"

namespace mibbo::games::carwash {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Objects are looked up by name at each use, so a name has to exist in the scene, though the
// object may be inactive. An ASSERT that fails inside a helper returns from that helper alone, and
// the test body goes on after it.
class ToycarWashGame : public AppTest {
protected:
    void Enter(IVec2 size = {1280, 720}) {
        options.scene = ToycarWashGameNames::SCENE_NAME;
        options.size = size;
        Launch();
        // Written between Launch and Start, so that the value is already stored when the app
        // starts.
        StoredSettings::SetInt("EndedLoginRewardKey", 1);
        app->Start();
        ASSERT_TRUE(RunUntil(
            [] { return Scenes::CurrentName() == ToycarWashGameNames::SCENE_NAME && app::IsIdle(); }));
        RunFor(0.2);
        // Drops the sounds of the scene's opening, so that the first Sounds() of a test hears only
        // what the test itself caused.
        TakeTraced("sound");
    }

    static ToycarWashGameManager& Game() { return *ToycarWashGameManager::Instance(); }
    static SceneObject& Find(std::string_view name) { return *Scenes::Find(name, Inactive::Include); }
    static bool Shows(std::string_view name) { return Find(name).IsActive(); }
    static std::string State(std::string_view name) {
        return Find(name).Get<Animator>()->CurrentState().name;
    }
    // Relies on the model's hierarchy: the body's renderer is the fourth child of the car's second
    // child. Reordering the children in the model breaks this and the longer paths in the tests
    // below.
    static Color BodyColour(std::string_view car) {
        return Find(car).Child(1).Child(3).Get<Renderer>()->material.color;
    }
    static std::vector<std::string> Sounds() { return TakeTraced("sound"); }
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) names.emplace_back(source->Clip()->Name());
        }
        return names;
    }
    /// The station's task can be done: the hand shows it while nobody touches.
    static void AwaitTask() {
        ASSERT_TRUE(RunUntil([] { return Shows("hint"); }));
    }

    /// Keeps a finger on something moving to and fro across it, by `reach` pixels each way.
    void Rub(const std::string& held, double seconds, float reach = 120) {
        const Vec2 middle = drive::PointToTouch(held);
        hand.Down(middle);
        // Each stroke lasts 0.25 s, so 1.5 s makes six strokes. The first covers `reach` and the
        // later ones twice that, since all targets are measured from where the object was at first
        // touch.
        for (int stroke = 0; stroke < seconds * 4; ++stroke)
            hand.Move(middle + Vec2(stroke % 2 ? -reach : reach, 0), 0.25);
        hand.Up();
    }

    void PickAndFoam() {
        RunFor(0.5);
        Tap("car_3");
        AwaitTask();
        Tap("lever");
        // The brush's collider is off until the foam is ready, so a rub begun any earlier would
        // not take hold of it.
        ASSERT_TRUE(RunUntil([] { return Find("small_brush").Get<BoxCollider>()->IsEnabled(); }));
    }
    void Scrub() {
        Rub("small_brush", 8);
        ASSERT_TRUE(RunUntil([] { return Shows("water_station"); }));
        AwaitTask();
    }
    /// Two sweeps of the water bar, each past both of its marks.
    void Rinse() {
        const Vec2 bar = drive::PointToTouch("water_bar");
        hand.Down(bar);
        for (int sweep = 0; sweep < 2; ++sweep) {
            // Both targets are measured from the bar's starting place, and the finger stays down
            // between the sweeps. The 30 pixels beyond the start make sure that the way back
            // passes the nearer mark too.
            hand.Move(bar - Vec2(620, 0), 0.6);
            hand.Move(bar + Vec2(30, 0), 0.6);
        }
        hand.Up();
        ASSERT_TRUE(RunUntil([] { return Shows("polish_station"); }));
        AwaitTask();
    }
};

// 1920 by 1080 and 1280 by 720 lie exactly on 16:9, where a rounding slip could turn a phone into
// a pad. 2400 by 1080 is wider still, and the two pads are 4:3.
TEST_F(ToycarWashGame, AnExact16To9ScreenIsAPhoneAndOnlyAPadMovesTheEndingCamera) {
    for (const auto& [width, height, pad] : {std::tuple{1920, 1080, false},
                                             {1280, 720, false},
                                             {2400, 1080, false},
                                             {2048, 1536, true},
                                             {1024, 768, true}}) {
        EXPECT_EQ(ToycarWashGameManager::IsPad(width, height), pad) << width << 'x' << height;
    }
    Enter({1024, 768});
    EXPECT_EQ(Find("end_camera").Position(), Vec3(46.3f, 0.85f, 3.6f));
}

TEST_F(ToycarWashGame, EveryCarJumpsOnceInEachRoundBeforeAnyJumpsAgain) {
    Enter();
    std::vector<std::string> jumped;
    for (int jump = 0; jump < 8; ++jump) {
        bool boing = false;
        // Sounds() empties what it reads, so `boing` has to latch: without it, a sound heard on
        // one poll would be lost on the next. The limit is just over the 2 s between jumps.
        RunUntil([&] { return boing = boing || !Sounds().empty(); }, 2.1);
        ASSERT_TRUE(boing) << "a jump every 2 s";
        for (const char* car : {"car_1", "car_2", "car_3", "car_4"}) {
            if (State(car).starts_with("jump")) jumped.emplace_back(car);
        }
        // Lets the jump's animation end before the next one is awaited. A car still in its jump
        // state would be listed twice, and the count of eight below would fail. The next jump is
        // then some 0.6 s away.
        RunFor(1.4);
    }
    // Has to be an ASSERT, because the iterators below reach four places into the list. Each half
    // of it is one round, and four different names in a half mean that no car jumped twice in that
    // round.
    ASSERT_EQ(jumped.size(), 8u);
    EXPECT_EQ(std::set(jumped.begin(), jumped.begin() + 4).size(), 4u);
    EXPECT_EQ(std::set(jumped.begin() + 4, jumped.end()).size(), 4u);
}

// The touch system binds the car's own receiver, whatever else lies nearer along the ray.
TEST_F(ToycarWashGame, ThePickedCarIsTheOneTouchedThoughOtherCollidersLieInFront) {
    Enter();
    SceneObject& veil = SceneObject::Create("veil");
    veil.SetPosition(Find("car_2").Position() + Vec3(0, 0.6f, -0.9f));
    // A thin trigger box is set before the car, and a solid box is added to the car's own child,
    // so the ray meets colliders of both kinds that are not the car's receiver.
    veil.Add<BoxCollider>([](BoxCollider& box) {
        box.isTrigger = true;
        box.size = Vec3(3, 2, 0.1f);
    });
    Find("car_2").Child(0).Add<BoxCollider>([](BoxCollider& box) { box.size = Vec3(1.6f, 1, 0.8f); });
    Tap("car_2");
    EXPECT_EQ(State("car_2"), ToycarWashGameNames::JUMP0);
    EXPECT_EQ(BodyColour("wash_car/car"), BodyColour("car_2/model"));
    Tap("car_3");
    RunFor(1);
    EXPECT_EQ(Game().gameStep, 1) << "a car is picked once";
}

TEST_F(ToycarWashGame, TheWashedCarTurnsCleanUnderTheFoamAndShinesAtTheEnd) {
    Enter();
    PickAndFoam();
    // A copy, not a reference, so the muddy look stays at hand for comparison whatever happens to
    // the scene's materials during the wash.
    const Material muddy = Find("car_3/model").Child(1).Child(3).Get<Renderer>()->material;
    EXPECT_EQ(BodyColour("wash_car/car"), muddy.color);
    // One more tap on a lever that has already been pulled; the scrubbing must still go through as
    // usual.
    Tap("lever");
    Scrub();
    const Material& clean = Find("wash_car/car").Child(1).Child(3).Get<Renderer>()->material;
    EXPECT_NE(clean.picture, muddy.picture) << "the mud is gone";
    EXPECT_EQ(clean.color, muddy.color);
    EXPECT_EQ(Find("ending_car").Child(1).Child(3).Get<Renderer>()->material.picture, clean.picture);
    EXPECT_EQ(Find("wash_car/car").Child(1).Child(1).Child(0).Get<Renderer>()->material.picture,
              clean.picture)
        << "the windows too";
}

TEST_F(ToycarWashGame, ShortStrokesOfTheSmallBrushAddUpAndAStillFingerCountsNothing) {
    Enter();
    PickAndFoam();
    // Moving time is what counts. These 1.5 s are too little and the last 1 s brings them to 2.5
    // s, which is enough. Had the still finger's 3 s counted, the foam would have grown at 4.5 s,
    // before the last rub.
    Rub("small_brush", 1.5);
    RunFor(1);
    EXPECT_NE(State("wash_car"), "ani_bubble_bigger 1");
    hand.Down(drive::PointToTouch("small_brush"));
    RunFor(3);
    hand.Up();
    EXPECT_NE(State("wash_car"), "ani_bubble_bigger 1") << "a still finger";
    Rub("small_brush", 1);
    EXPECT_EQ(State("wash_car"), "ani_bubble_bigger 1");
    EXPECT_THAT(Sounds(), testing::IsSupersetOf({"rub", "bubble"}));
}

TEST_F(ToycarWashGame, TheWaterBarCountsOnlySweepsPastBothMarksAndIgnoresMore) {
    Enter();
    PickAndFoam();
    Scrub();
    const Vec2 bar = drive::PointToTouch("water_bar");
    hand.Down(bar);
    for (int sweep = 0; sweep < 3; ++sweep) {
        // Swings between 200 and 60 pixels left of the start, which never takes the bar past both
        // marks in one sweep.
        hand.Move(bar - Vec2(200, 0), 0.4);
        hand.Move(bar - Vec2(60, 0), 0.4);
    }
    EXPECT_THAT(State("wash_car"), Not(testing::StartsWith(ToycarWashGameNames::CH_CAR_BUBBLE_OUT_FORMAT)))
        << "to and fro between the marks";
    for (int sweep = 0; sweep < 2; ++sweep) {
        hand.Move(bar - Vec2(620, 0), 0.6);
        hand.Move(bar + Vec2(30, 0), 0.6);
    }
    EXPECT_EQ(State("wash_car"), ToycarWashGameNames::CH_CAR_BUBBLE_OUT_FORMAT + std::string("4"));
    const Vec3 rinsed = Find("water_bar").Position();
    // The finger has not been lifted since the first sweep, so this shows that the drag ends even
    // under a finger that still holds the bar.
    hand.Move(bar - Vec2(620, 0), 0.6);
    hand.Up();
    EXPECT_EQ(Find("water_bar").Position(), rinsed) << "its drag is off";
    EXPECT_TRUE(Shows("clear"));
    EXPECT_THAT(Sounds(), testing::IsSupersetOf({"swipe", "washstand", "water", "ending"}));
}

TEST_F(ToycarWashGame, AStillFingerOnTheBigBrushStopsItAndTurnsTheWaterOff) {
    Enter();
    PickAndFoam();
    Scrub();
    Rinse();
    const Vec2 brush = drive::PointToTouch("big_brush");
    hand.Down(brush);
    hand.Move(brush + Vec2(100, 0), 0.5);
    EXPECT_TRUE(Shows("big_brush/water"));
    RunFor(0.4);
    EXPECT_FALSE(Shows("big_brush/water")) << "though the finger is down";
    EXPECT_EQ(State("wash_car"), ToycarWashGameNames::CH_CAR_IDLE_3);
    RunFor(8);
    EXPECT_FALSE(Shows("dry_station")) << "no progress while still";
    // 28 strokes of 0.25 s make 7 s of movement, enough to finish the polishing. Progress
    // therefore counts though the water stays off for the rest of this touch.
    for (int stroke = 0; stroke < 28; ++stroke) hand.Move(brush + Vec2(stroke % 2 ? -100 : 100, 0), 0.25);
    EXPECT_FALSE(Shows("big_brush/water")) << "on again only at the next touch";
    hand.Up();
    EXPECT_EQ(State("wash_car"), ToycarWashGameNames::DRY_COMPLETE);
    ASSERT_TRUE(RunUntil([] { return Shows("dry_station"); }));
}

TEST_F(ToycarWashGame, TheLeverAnswersOnceAndTheHintWaitsForNoFinger) {
    Enter();
    RunFor(0.5);
    Tap("car_3");
    AwaitTask();
    // The offset keeps the finger clear of the Home button, so this is a touch on nothing that
    // answers.
    hand.Down(drive::PointToTouch("HomeButton") + Vec2(400, -300));
    RunFor(0.1);
    EXPECT_FALSE(Shows("hint")) << "a finger is down";
    // Longer than the 8 s the hint waits for, so a clock that ran on under a held finger would
    // show it. The wait starts at the lift: 7.5 s is too early, and 8.2 s is enough.
    RunFor(9);
    EXPECT_FALSE(Shows("hint"));
    hand.Up();
    RunFor(7.5);
    EXPECT_FALSE(Shows("hint"));
    RunFor(0.7);
    EXPECT_TRUE(Shows("hint")) << "nobody has touched for 8 s";

    Tap("lever");
    EXPECT_THAT(Sounds(), Contains("lever"));
    RunFor(1);
    EXPECT_FALSE(Find("lever").Get<BoxCollider>()->IsEnabled());
    EXPECT_THAT(Sounds(), Contains("down"));
}

// Home at any station leaves nothing sounding, and logs the step where the child left.
TEST_F(ToycarWashGame, HomeAtEachStationLogsItsStepAndSilencesTheWash) {
    const auto leave = [&](const char* step) {
        // The names come from the game's own sound table and are gathered before the tap, while
        // the manager is still there to ask. Sounds of the yard scene are not in the set and may
        // play.
        std::set<std::string> ours;
        for (const Asset<Sound>& clip : *Game().sounds.soundData->GetSFXList()) ours.emplace(clip->Name());
        TakeTraced("event");
        Tap("HomeButton");
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Yard_Space_Scene" && app::IsIdle(); }));
        for (const std::string& playing : Playing())
            EXPECT_FALSE(ours.contains(playing)) << step << ' ' << playing;
        bool logged = false;
        for (const Json& event : Trace::Take()) {
            if (event["kind"].AsString() == "event" && event["name"].AsString() == "exit_game") {
                EXPECT_EQ(event["params"]["game_step"].AsString(), step);
                logged = true;
            }
        }
        // Without this flag a missing exit event would pass unnoticed, as the check inside the
        // loop would never run.
        EXPECT_TRUE(logged) << step;
    };
    Enter();
    leave("step1_select");
    Enter();
    RunFor(0.5);
    Tap("car_1");
    AwaitTask();
    leave("step2_applybubble");
    Enter();
    PickAndFoam();
    leave("step3_bubble");
    Enter();
    PickAndFoam();
    Scrub();
    leave("step4_wash");
    Enter();
    PickAndFoam();
    Scrub();
    Rinse();
    // Two seconds leave the polishing unfinished, so the exit falls in step 5. The 7 s further
    // down complete it and open the dry station.
    Rub("big_brush", 2);
    leave("step5_mop");
    Enter();
    PickAndFoam();
    Scrub();
    Rinse();
    Rub("big_brush", 7);
    ASSERT_TRUE(RunUntil([] { return Shows("dry_station"); }));
    AwaitTask();
    Tap("lever");
    RunFor(1);
    leave("step6_dry");
}

TEST_F(ToycarWashGame, ASoundThatTheTableLacksPlaysNothingAndAnswersNothing) {
    Enter();
    EXPECT_EQ(Game().PlaySound("honk"), 0);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_GT(Game().PlaySound(ToycarWashGameNames::SELECT), 0);
    // Gives the sound time to reach the trace, yet stays short: ElementsAre admits no second
    // sound, and a jumping car is heard as well.
    RunFor(0.1);
    EXPECT_THAT(Sounds(), ElementsAre(ToycarWashGameNames::SELECT));
}

}  // namespace
}  // namespace mibbo::games::carwash
