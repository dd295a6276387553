/*
 * Boots the whole app into the bath scene, plays it by taps and drags, and checks animator states,
 * materials, playing clips and the game step. Play runs from the tub, with knobs, foam and shower,
 * through NextButton to the dry room, with towel, drier and lotion; each test first calls an Enter
 * helper to get there. Sound is viewed in two ways: what has started since the last reading, and
 * what sounds now.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/start_up.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/stored_settings.h"
#include "games/care/bath/bath_bubble_trigger.h"
#include "games/care/bath/bath_game_manager.h"
#include "games/care/bath/bath_game_names.h"
#include "games/care/bath/tools/bath_game_toy.h"
#include "shell/hud/ui_root_canvas.h"
#include "support/app_test.h"

namespace mibbo::games::bath {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class BathGame : public AppTest {
protected:
    void Enter(IVec2 size = {1280, 720}, const std::string& scene = BathGameNames::SCENE_NAME) {
        options.scene = scene;
        options.size = size;
        Launch();
        StoredSettings::SetInt("EndedLoginRewardKey", 1);
        app->Start();
        AwaitScene(scene);
        RunFor(3);
        // Empties the trace, so tests see only sounds started after the entry.
        Sounds();
    }

    void EnterDryRoom(IVec2 size = {1280, 720}) {
        Enter(size);
        Tap("NextButton");
        // The room counts as ready once the hint shows. A failed ASSERT leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(RunUntil([] { return Shows("hint"); }));
    }

    static void AwaitScene(const std::string& scene) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == scene && app::IsIdle(); }));
    }

    static BathGameManager& Game() { return *BathGameManager::Instance(); }
    // Includes inactive objects, which lets Shows answer false for hidden ones. The name must
    // exist, as the result is dereferenced.
    static SceneObject& Find(std::string_view name) { return *Scenes::Find(name, Inactive::Include); }
    static bool Shows(std::string_view name) { return Find(name).IsActive(); }
    static std::string State(std::string_view name) {
        return Find(name).Get<Animator>()->CurrentState().name;
    }
    static const Material& Look(std::string_view name) { return Find(name).Get<Renderer>()->material; }
    static std::vector<std::string> Sounds() { return TakeTraced("sound"); }
    /// In shares of the screen, from its bottom left.
    static Vec2 At(float x, float y) { return Vec2(Screen::Size()) * Vec2(x, y); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) names.emplace_back(source->Clip()->Name());
        }
        return names;
    }

    // Calls the trigger's handler directly, so the number of contacts is exact and does not hang
    // on a finger's path.
    static void Contact(std::string_view collider, int times = 1) {
        for (int i = 0; i < times; ++i)
            Scenes::Find<BathBubbleTrigger>()->OnTriggerEnter(*Find(collider).Get<Collider>());
        Step(2);
    }

    static bool HasFoam() { return Shows("rabbit_foam") || Shows("sundae_foam") || Shows("wig_foam"); }

    void Grab(const std::string& tool) { hand.Down(drive::PointToTouch(tool)); }

    /// Keeps the finger moving over Mibbo's face.
    void Rub(double seconds) {
        // Four strokes of 0.25 s make a second: Rub(2.5) gives ten, alternating between 0.53 and
        // 0.47 of the width.
        for (int stroke = 0; stroke < seconds * 4; ++stroke)
            hand.Move(At(stroke % 2 ? 0.47f : 0.53f, 0.6f), 0.25);
    }
};

TEST_F(BathGame, OnlyScreensNarrowerThan16To9MoveTheCameraBack) {
    // The ratios are 1.33, 1.6 and 1.78; the last is 16 to 9 itself and does not count as
    // narrower.
    for (const auto& [size, tablet] :
         {std::pair<IVec2, bool>{{1024, 768}, true}, {{1280, 800}, true}, {{1920, 1080}, false}}) {
        Enter(size);
        EXPECT_EQ(Find("cam_tub").Position() == Vec3(31.14f, 2.59f, 6.1f), tablet) << size.x;
    }
}

TEST_F(BathGame, EveryToyPerformsUntilTheBathBeginsAndThenGoes) {
    std::set<std::string> seen;
    // The seed decides which toy appears. Up to 59 seeds are tried until four toys have been seen,
    // and a toy that has had its turn is skipped.
    for (options.seed = 1; seen.size() < 4 && options.seed < 60u; ++*options.seed) {
        Enter();
        std::string toy;
        for (const char* name : {"pupreefdoll", "goggle", "watergun", "soapbubble"}) {
            if (Shows(name)) toy = name;
        }
        if (!seen.insert(toy).second) continue;
        SCOPED_TRACE(toy);
        EXPECT_EQ(Shows("soapbubble_jar"), toy == "soapbubble");

        Tap("Mibbof_Bath");
        RunFor(1.5);
        // A second tap during the performance must not restart it, hence the check on
        // normalizedTime.
        Tap("Mibbof_Bath");
        EXPECT_EQ(State("tub_mibbo"), "ch_baby_touch_" + toy);
        EXPECT_GT(Find("tub_mibbo").Get<Animator>()->CurrentState().normalizedTime, 0.2) << "restarted";
        EXPECT_THAT(Sounds(), Not(IsEmpty()));
        RunFor(6);

        Tap("sponge");
        Tap("Mibbof_Bath");
        EXPECT_EQ(State("tub_mibbo"), "ch_baby_explosion_" + toy);
        EXPECT_FALSE(Shows(toy) || Shows("soapbubble_jar"));
        RunFor(4);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(BathGame, TheTapsAlternateTheirStrengthsAndSilenceTheOneBefore) {
    Enter();
    const struct {
        const char *knob, *state, *voice;
    } presses[] = {
        {"knob_hot", "ch_baby_hot1", "02.bath_umm1_en"},   {"knob_hot", "ch_baby_hot2", "02.bath_umm2_en"},
        {"knob_hot", "ch_baby_hot1", "02.bath_umm1_en"},   {"knob_hot", "ch_baby_hot2", "02.bath_umm2_en"},
        {"knob_cold", "ch_baby_cold1", "03.bath_cold_en"}, {"knob_cold", "ch_baby_cold2", "brush_oh2_en"},
        {"knob_cold", "ch_baby_cold1", "03.bath_cold_en"}};
    std::string before;
    for (const auto& [knob, state, voice] : presses) {
        Tap(knob);
        EXPECT_EQ(State("tub_mibbo"), state);
        EXPECT_THAT(Playing(), AllOf(Contains(voice), Not(Contains(before))));
        before = voice;
    }
    // hot2 sounds some time after a second press, and here another press came before it each time.
    // The trace covers all seven taps. Below, a second press is followed by 4 s of quiet and the
    // sound arrives.
    RunFor(4);
    EXPECT_THAT(Sounds(), Not(Contains("hot2")));

    Tap("knob_hot");
    Tap("knob_hot");
    RunFor(4);
    EXPECT_THAT(Sounds(), Contains("hot2"));
}

TEST_F(BathGame, NextLeavesAsItIsPressedAndIsNotLeftStandingInTheDryRoom) {
    Enter();
    Tap("NextButton");
    RunFor(2.4);  // The foam curtain has lifted off the dry room, whose loop has not begun.
    EXPECT_TRUE(Shows("cam_dry") && Shows("NextButton"));
    // The button is active but has scale zero, so nothing of it is seen.
    EXPECT_EQ(Find("NextButton").LocalScale(), Vec3(0));
}

TEST_F(BathGame, HeDozesAfterEightSecondsWithoutATouch) {
    Enter();
    Tap("knob_hot");
    RunFor(7);
    // A tap near the bottom edge resets the count: 7.5 s later he is awake, though 14.5 s have
    // passed since the knob, and at 8.5 s he dozes.
    hand.Tap(At(0.5f, 0.05f));
    RunFor(7.5);
    EXPECT_NE(State("tub_mibbo"), "ch_baby_sleepy");
    RunFor(1);
    EXPECT_EQ(State("tub_mibbo"), "ch_baby_sleepy");
}

TEST_F(BathGame, FoamTakesFiveColoursAndTheWaterFollowsAllButTheLast) {
    Enter();
    // The sixth tap returns to the first colour. At the fifth the foam turns #ceefff while the
    // water takes a colour of its own, #86d2ff.
    for (const auto& [foam, water] : {std::pair{"#ff8fd1", "#ff8fd1"},
                                      {"#ffdd6a", "#ffdd6a"},
                                      {"#9c81ff", "#9c81ff"},
                                      {"#55d0ff", "#55d0ff"},
                                      {"#ceefff", "#86d2ff"},
                                      {"#ff8fd1", "#ff8fd1"}}) {
        Tap("colour_bottle");
        RunFor(1.1);
        EXPECT_THAT(Look("beard_foam/foam_3").tint.ToHex(), StartsWith(foam));
        EXPECT_THAT(Look("water").tint.ToHex(), StartsWith(water));
    }
    EXPECT_EQ(Look("beard_foam/foam_3").queue, 3002);
}

TEST_F(BathGame, NineContactsRaiseFoamAndARinseTakesItAndTheMud) {
    Enter();
    Contact("water_joint");
    EXPECT_TRUE(Shows("BubbleWash"));
    // Twenty contacts while the rinse is on leave nothing behind: afterwards eight raise no foam
    // and the ninth does.
    Contact("sponge", 20);
    RunFor(3.1);
    EXPECT_EQ(Look("mud_face").alpha, 1) << "water alone cleans nothing";
    Contact("water_joint");
    EXPECT_FALSE(Shows("BubbleWash"));

    Contact("sponge", 8);
    EXPECT_FALSE(HasFoam());
    Contact("sponge");
    EXPECT_TRUE(HasFoam());
    // Together with the first nine this makes 36 contacts, four times nine, yet "hair done" sounds
    // only three times.
    Contact("sponge", 27);
    EXPECT_THAT(Sounds(), Contains("hair done").Times(3));

    Tap("knob_hot");
    Contact("water_joint");
    RunFor(3.1);
    EXPECT_FALSE(HasFoam());
    EXPECT_EQ(Look("mud_face").alpha, 0);
    EXPECT_EQ(Look("tub_mibbo/body").color, kWhite);
    // The rinse clears the mud but not the warmth; that takes the cold knob.
    EXPECT_NE(Look("tub_mibbo/face").color, kWhite) << "still warm";
    Tap("knob_cold");
    EXPECT_EQ(Look("tub_mibbo/face").color, kWhite);

    for (const int bursts : {0, 1}) {
        Contact("sponge", 27);
        EXPECT_THAT(Sounds(), Contains("bubble end").Times(bursts));
        Contact("water_joint");
        RunFor(3.1);
    }
}

TEST_F(BathGame, TheShowerMovesInTheTopThirdOfAnyScreenAndGlidesHome) {
    // The same shape at twice the pixels: the limit must go by the share of the screen, not by
    // pixels.
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{2560, 1440}}) {
        Enter(size);
        const Vec3 home = Find("shower_head").Position();
        Grab("shower_head");
        hand.Move(At(0.5f, 0.72f), 0.3);
        EXPECT_LT(Find("shower_head").Position().z, home.z - 1);
        // 0.66 is just under the limit of two thirds. The next move, lower and to the side, must
        // leave the head where it is.
        hand.Move(At(0.5f, 0.66f), 0.1);
        const Vec3 lowest = Find("shower_head").Position();
        hand.Move(At(0.3f, 0.6f), 0.3);
        EXPECT_EQ(Find("shower_head").Position(), lowest);
        EXPECT_THAT(Playing(), Contains("shower"));

        hand.Up();
        RunFor(2);
        EXPECT_LT(glm::distance(Find("shower_head").Position(), home), 0.01);
        EXPECT_THAT(Playing(), Not(Contains("shower")));
    }
}

TEST_F(BathGame, TheFloatingToyAnswersATapAndCanBeCarriedOnlyOverTheTub) {
    Enter();
    // Any of three toys may be floating, so the test takes the one that shows.
    const std::string name = Shows("toy_boat") ? "toy_boat" : Shows("toy_crab") ? "toy_crab" : "toy_seal";
    const Vec3 home = Find(name).Position();
    Tap(name);
    EXPECT_EQ(State(name + "/model"), "touch");
    EXPECT_LT(glm::distance(Find(name).Position(), home), 0.02);

    // Carried high and then low, and both times to 0.95 of the width: the toy settles at its home
    // height and at 0.75, the edge of its range.
    for (const float height : {0.8f, 0.02f}) {
        Grab(name);
        hand.Move(At(0.6f, height), 0.6);
        hand.Move(At(0.95f, height), 0.6);
        hand.Up();
        RunFor(2);
        EXPECT_NEAR(Find(name).Position().y, home.y, 0.05);
        EXPECT_NEAR(Camera::Main()->WorldToViewport(Find(name).Position()).x, 0.75, 0.04);
        EXPECT_EQ(Find(name + "/model").Get<Animator>()->speed, 1);
    }
}

TEST_F(BathGame, MibboLeansFromTheDrierAndTheHintComesBackWhenItRests) {
    EnterDryRoom();
    Grab("drier");
    // 85 pixels from the middle of this screen is beyond the limit of 100 in 1920.
    for (const auto& [offset, state] :
         {std::pair{-85.f, "wind_left"}, {0.f, "wind_front"}, {85.f, "wind_right"}}) {
        // The offset is scaled to a width of 1920: 85 * 1920 / 1280 = 127.5, beyond 100.
        hand.Move({640 + offset, 300}, 0.3);
        hand.Move({640 + offset, 500}, 0.6);
        EXPECT_EQ(State("dry_mibbo"), state);
    }
    hand.Up();
    RunFor(0.1);
    EXPECT_EQ(State("dry_mibbo"), "ch_baby_dry_drier_R_end");
    // Counted from the release: no hint at 4.6 s, a hint at 5.2 s.
    RunFor(4.5);
    EXPECT_FALSE(Shows("hint"));
    RunFor(0.6);
    EXPECT_TRUE(Shows("hint"));
}

TEST_F(BathGame, TheDrierBlowsAtMibboFromBesideHimAndNeverHidesHisFace) {
    EnterDryRoom();
    const Vec3 face = Camera::Main()->WorldToViewport(Find("mibbo_pivot").Position());
    Grab("drier");
    // From his left, over his face, and from his right: over him it keeps the side that it came from.
    for (const auto& [x, across] : {std::pair{face.x - 0.2f, 1.f}, {face.x, 1.f}, {face.x + 0.2f, -1.f}}) {
        SCOPED_TRACE(x);
        hand.Move(At(x, face.y), 0.3);
        const SceneObject& drier = Find("drier/in_use");
        // Multiplying by across lets one check serve both sides: from the right, a Forward().x of
        // -0.8 times -1 gives 0.8.
        EXPECT_GT(drier.Forward().x * across, 0.7f) << "aims across the screen, not into it";
        EXPECT_GT(std::abs(Camera::Main()->WorldToViewport(drier.Position()).x - x), 0.03f)
            << "held by its nozzle";
    }
    hand.Up();
}

TEST_F(BathGame, ShowerAndDrierStopUnderARestingFingerAndRunAgainWhenItMovesOn) {
    const auto expectPause = [&](const std::string& tool, const char* sound, const char* effect) {
        SCOPED_TRACE(tool);
        const Ref<ParticleSystem> particles = Find(effect).Get<ParticleSystem>();
        Grab(tool);
        hand.Move(At(0.7f, 0.8f), 0.3);
        // The finger stays down but still; after 4 s sound and particles have stopped. A slow move
        // of 4 s then keeps them running to its end.
        RunFor(4);
        EXPECT_THAT(Playing(), Not(Contains(sound)));
        EXPECT_FALSE(particles->IsPlaying());
        hand.Move(At(0.3f, 0.8f), 4);
        EXPECT_THAT(Playing(), Contains(sound));
        EXPECT_TRUE(particles->IsPlaying());
        hand.Up();
    };
    Enter();
    expectPause("shower_head", "shower", "fx_shower");
    EnterDryRoom();
    expectPause("drier", "Vacuum", "fx_wind");
}

TEST_F(BathGame, DryingIsSharedAndLotionIsLaidOnBeforeItIsRubbedIn) {
    EnterDryRoom();
    Grab("towel");
    // Towel and drier add to one total: 5 + 4.5 = 9.5 s is not enough, 10.5 s is.
    Rub(5);
    hand.Up();
    Grab("drier");
    Rub(4.5);
    EXPECT_FALSE(Game().IsDry());
    Rub(1);
    EXPECT_TRUE(Game().IsDry());
    EXPECT_THAT(Playing(), Not(Contains("Vacuum")));
    hand.Up();
    ASSERT_TRUE(RunUntil([] { return Shows("lotion"); }));
    EXPECT_TRUE(Shows("drier/put_away") && Shows("towel/put_away"));
    Tap("drier");

    const auto rub = [&](const std::string& held, double seconds) {
        Step(2);
        Grab(held);
        Rub(seconds);
        hand.Up();
    };
    const auto blobCount = [] { return Find("lotion_blobs").GetAllInChildren<Renderer>().size(); };
    // The 2.5 s put on three blobs. Rubbing now, for 4 s, neither removes them nor counts; 3 s
    // more of lotion bring the number to five.
    rub("lotion", 2.5);
    rub("mibbo_pivot", 4);
    EXPECT_EQ(blobCount(), 3u);
    rub("lotion", 3);
    EXPECT_EQ(blobCount(), 5u);
    EXPECT_EQ(Game().gameStep, BathStep::Drying);
    // With 7 s of lotion in all, rubbing begins to count. 2.5 s are too few, the 2 s of rest add
    // nothing, and 0.5 s more finish it.
    rub("lotion", 1.5);
    rub("mibbo_pivot", 2.5);
    RunFor(2);
    EXPECT_EQ(Game().gameStep, BathStep::Rubbing);
    rub("mibbo_pivot", 0.5);
    EXPECT_EQ(Game().gameStep, BathStep::Done);
    EXPECT_EQ(State("dry_mibbo"), BathGameNames::LOTION_DONE);
}

TEST_F(BathGame, NoSoundOutlastsItsRoom) {
    const auto expectOnlyRoomMusic = [&] {
        AwaitScene("BathRoom_Space_Scene");
        for (const char* name : {"bath bgm", "dry room bgm", "shower", "Vacuum", "washbasin", "cold freezing",
                                 "transition", "hair done"}) {
            EXPECT_THAT(Playing(), Not(Contains(name)));
        }
    };

    Enter();
    Tap("knob_cold");
    Tap("knob_cold");
    // Two foam steps at once: the same clip sounds twice, longer than the way home takes.
    Contact("sponge", 18);
    // Still pending when Home is pressed, so it must not start at all. The trace is checked for
    // it, as Playing would miss a sound already over.
    Game().PlaySound(BathGameNames::DUCK, 0.3f);
    Tap("HomeButton");
    expectOnlyRoomMusic();
    EXPECT_THAT(Sounds(), Not(Contains(BathGameNames::DUCK)));

    // Next by a second finger, with the shower running; Home just before the dry room's music is due.
    Enter();
    Grab("shower_head");
    Tap("NextButton");
    // The shower's finger is still down and moving as the room changes, and the shower must be
    // silent all the same.
    hand.Move(At(0.1f, 0.8f), 2.7);
    EXPECT_THAT(Playing(), Not(Contains("shower")));
    Tap("HomeButton");
    hand.Up();
    expectOnlyRoomMusic();
    EXPECT_THAT(Sounds(), Not(Contains("dry room bgm")));
}

TEST_F(BathGame, ReplayPressedOnTheWayHomeLeavesAndSaysSo) {
    Enter();
    TakeTraced("event");
    Tap("HomeButton");
    // Comes after Home, whose choice stands: the app still goes to the other room and reports
    // exit_game.
    Game().ReplayButton();
    AwaitScene("BathRoom_Space_Scene");
    EXPECT_THAT(TakeTraced("event"), Contains("exit_game"));
}

// The field is reached through its type information and written as a std::string, which it must
// therefore be. An unknown name makes PlaySound return 0, and each miss is one fault, in the order
// of the calls.
TEST_F(BathGame, AMisspeltSoundInItsContentIsAFaultThatNamesIt) {
    Enter();
    const std::string toy = Shows("toy_boat") ? "toy_boat" : Shows("toy_crab") ? "toy_crab" : "toy_seal";
    // As the scene would give it.
    const Ref<BathGameToy> played = Find(toy).Get<BathGameToy>();
    *static_cast<std::string*>(played->Type().FindField("soundName")->locate(played->Whole())) =
        "bath_duck_cal";
    Tap(toy);
    EXPECT_EQ(Game().PlaySound("02.bath_um1", 0, true), 0);
    EXPECT_THAT(TakeTraced("fault"), testing::ElementsAre(testing::HasSubstr("'bath_duck_cal'"),
                                                          testing::HasSubstr("'02.bath_um1'")));
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(BathGame, MibbosSpeechBubbleLeadsHere) {
    Enter({1280, 720}, "LivingRoom_Space_Scene");
    // The bath is the fourth suggestion of the first routine.
    shell::UIRootCanvas::Instance()->speechBubbleRoutineIndex = 0;
    // Indices count from zero, so 3 is the fourth.
    shell::UIRootCanvas::Instance()->speechBubbleGameIndex = 3;
    ASSERT_TRUE(RunUntil([] { return Shows("SpeechBubble"); }, 60));
    RunFor(1.5);
    Tap("SpeechBubble");
    AwaitScene(BathGameNames::SCENE_NAME);
}

}  // namespace
}  // namespace mibbo::games::bath
