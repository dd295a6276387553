/*
 * Exercises what the minigames share: the single instance with its entry and exit events, the
 * sounds, the timed glide and the idle hint. A do-nothing game, Kite, owns the sounds and runs the
 * routines, so whatever is heard or moves comes from the test's own calls. Sounds are checked
 * through the trace, which is emptied at each reading, so every check sees just what began since
 * the one before. Time passes only through Step and RunFor, at 60 frames a second.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "framework/sound/orv_sound_manager.h"
#include "shell/games/game_base.h"
#include "shell/games/idle_hint.h"
#include "shell/games/tools/glide.h"
#include "support/app_test.h"

namespace mibbo::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A game whose flow waits for ever, so that only what the test does happens.
class Kite final : public Game<Kite> {
    Routine PrepareGame() override { co_return; }
    Routine PlayIntro() override { co_return; }
    Routine PlayGameCore() override {
        co_await While{[] { return true; }};
    }
    Routine PlayOutro() override { co_return; }
    std::string ExitStep() const override { return "aloft"; }
};

class GameKitTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The app opens without a scene here, so the sound manager has to be made by hand.
        SceneObject::Create("sound").Add<framework::OrvSoundManager>();
        table->key = "kite/sounds";
        table->m_lstSFX = {blip, speech};
        table->m_lstBGM = {tune};
    }

    Kite& AddKite() {
        // The sound table and the names are filled in before the Step, so the game has them in its
        // first frame.
        Kite& kite = SceneObject::Create("kite").Add<Kite>([&](Kite& added) {
            added.sounds.soundData = table;
            added.gameName = "kite";
            added.exitGameName = "kite_exit";
        });
        Step();
        return kite;
    }

    static std::vector<std::string> Heard() { return TakeTraced("sound"); }

    const std::shared_ptr<framework::SoundData> table = std::make_shared<framework::SoundData>();
    // The tests' timings rest on these lengths: blip lasts 12 frames and speech 300.
    const Asset<Sound> tune = Sound::Silence("tune", 2);
    const Asset<Sound> blip = Sound::Silence("blip", 0.2f);
    const Asset<Sound> speech = Sound::Silence("speech", 5);
};

// Wraps a bare condition in a routine, so that a test can ask its handle whether the wait is over.
// The condition is taken by value because the coroutine keeps using it after the caller's
// temporary is gone.
Routine Await(Until until) {
    co_await until;
}

TEST_F(GameKitTest, OneInstanceOfAKindFromItsCreationToItsEndWithItsEntryAndExitEvents) {
    EXPECT_FALSE(Kite::Instance());
    Kite& kite = AddKite();
    EXPECT_EQ(Kite::Instance(), &kite);
    EXPECT_THAT(TakeTraced("event"), testing::Contains("game_enter"));
    kite.Object().DestroyNow();
    EXPECT_FALSE(Kite::Instance());
    EXPECT_THAT(TakeTraced("event"), testing::Contains("exit_game"));
}

TEST_F(GameKitTest, DelayedSoundsCanBeStoppedAndNothingStartsAfterSilence) {
    Kite& kite = AddKite();
    GameSounds& sounds = kite.sounds;
    const Ref<AudioSource> loop = &kite.Object().Add<AudioSource>();
    // The result is the length of the clip, 5 s, without the delay of 1 s.
    EXPECT_FLOAT_EQ(sounds.Play("speech", 1), 5);
    sounds.Play("blip", 0.5f);
    sounds.Stop("blip");
    // Long enough for both due times, 0.5 s and 1 s, so a blip that survived Stop would be heard.
    RunFor(1.5);
    EXPECT_THAT(Heard(), ElementsAre("speech"));

    sounds.Play("blip", 0.5f);
    sounds.StartLoop("speech");
    ASSERT_TRUE(loop->IsPlaying());
    // The earlier reading took the delayed speech, so this one is the loop's start; the new blip
    // is still 0.5 s away.
    EXPECT_THAT(Heard(), ElementsAre("speech"));
    sounds.Silence();
    EXPECT_FALSE(loop->IsPlaying()) << "a tool's loop stops at Home";
    sounds.Play("blip");
    sounds.PlayMusic("tune");
    sounds.StartLoop("speech");
    // Outlasts the 0.5 s delay of the blip that was pending when Silence came, so this covers it
    // as well as the three calls made afterwards.
    RunFor(1);
    EXPECT_THAT(Heard(), IsEmpty());
    const Ref<AudioSource> music = framework::OrvSoundManager::Instance()->GetBGMAudioSource();
    EXPECT_FALSE(music && music->IsPlaying());
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(GameKitTest, ARubbingSoundWaitsForItsEndAndAWaitEndsWithTheLastCopy) {
    Kite& kite = AddKite();
    GameSounds& sounds = kite.sounds;
    // Of 15 calls, one per frame, two start a sound: the first, and the one after blip's 12 frames
    // have passed. A third would not be due until about frame 24.
    for (int frame = 0; frame < 15; ++frame) {
        sounds.KeepPlaying("blip");
        Step();
    }
    EXPECT_THAT(Heard(), ElementsAre("blip", "blip"));

    sounds.Play("speech");
    // The copies sound from 0 to 5 s and from 2 to 7 s, so the wait must still run at 6.5 s and be
    // over at 7.5 s.
    sounds.Play("speech", 2);
    const RoutineHandle waiting = kite.StartRoutine(Await(sounds.Ended("speech")));
    RunFor(6.5);
    EXPECT_TRUE(waiting.IsRunning());
    RunFor(1);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(GameKitTest, TwoRubbingSoundsKeepTheirOwnTime) {
    Kite& kite = AddKite();
    GameSounds& sounds = kite.sounds;
    for (int frame = 0; frame < 15; ++frame) {
        sounds.KeepPlaying("blip");
        sounds.KeepPlaying("speech");
        Step();
    }
    EXPECT_THAT(Heard(), ElementsAre("blip", "speech", "blip")) << "the long one holds back only itself";
}

TEST_F(GameKitTest, WhatAGameStartedStopsWithItAndAMissingNameIsAFault) {
    Kite& kite = AddKite();
    kite.sounds.Play("speech");
    EXPECT_EQ(kite.sounds.Play("spech"), 0);
    // Reading the count also clears it, so each fault is tied to one call and TearDown finds none
    // left.
    EXPECT_EQ(TakeFaults(), 1);
    kite.sounds.StartLoop("blip");
    EXPECT_EQ(TakeFaults(), 1) << "no source for the loop";
    Step();
    const auto sounding = [] {
        int count = 0;
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) count += source->IsPlaying();
        return count;
    };
    EXPECT_EQ(sounding(), 1);
    kite.Object().DestroyNow();
    // No frame has passed since the destruction, so the sound must stop within DestroyNow itself.
    EXPECT_EQ(sounding(), 0);
}

TEST_F(GameKitTest, TheLoopIsKnownByNameAndTurnedDownItRunsOnSilently) {
    Kite& kite = AddKite();
    GameSounds& sounds = kite.sounds;
    const Ref<AudioSource> loop = &kite.Object().Add<AudioSource>();
    loop->loop = true;
    EXPECT_FALSE(sounds.IsLooping("speech"));
    sounds.StartLoop("speech");
    EXPECT_TRUE(sounds.IsLooping("speech"));
    EXPECT_FALSE(sounds.IsLooping("blip"));
    RunFor(1);
    sounds.SetLoopVolume(0);
    RunFor(1);
    EXPECT_TRUE(sounds.IsLooping("speech")) << "a loop turned down still counts";
    // Two runs of 1 s have passed since the start, well inside the 5 s clip; a loop paused at
    // volume 0 would still stand near 1.
    EXPECT_NEAR(loop->Position(), 2, 0.05) << "and runs on, to take up where it was";
    // Volumes above 1 are cut to 1.
    sounds.SetLoopVolume(3);
    EXPECT_FLOAT_EQ(loop->volume, 1);
    sounds.StopLoop();
    EXPECT_FALSE(sounds.IsLooping("speech"));
}

TEST_F(GameKitTest, AGlideTakesTheSameTimeForAnyWayAndEndsWhenStoppedOrItsObjectGoes) {
    Kite& kite = AddKite();
    const Ref<SceneObject> far = Place(R"({"name": "far"})");
    const Ref<SceneObject> near = Place(R"({"name": "near", "at": [0, 1, 0]})");
    // The last argument is a rate, not a duration or a speed: 2 means the whole way in 1/2 s,
    // whether that is 6 units or 0.6. Both are therefore halfway after 0.25 s.
    const RoutineHandle farGlide = kite.StartRoutine(Glide(far, {6, 0, 0}, 2));
    const RoutineHandle nearGlide = kite.StartRoutine(Glide(near, {0.6f, 1, 0}, 2));
    RunFor(0.25);
    EXPECT_NEAR(far->Position().x, 3, 0.15);
    EXPECT_NEAR(near->Position().x, 0.3f, 0.015f);
    RunFor(0.3);
    // Compared exactly, because a glide ends on its target and not merely near it.
    EXPECT_EQ(far->Position(), Vec3(6, 0, 0));
    EXPECT_EQ(near->Position(), Vec3(0.6f, 1, 0));
    EXPECT_FALSE(farGlide.IsRunning());
    EXPECT_FALSE(nearGlide.IsRunning());

    const RoutineHandle stopped = kite.StartRoutine(Glide(far, {0, 0, 0}, 1));
    RunFor(0.5);
    stopped.Stop();
    const Vec3 left = far->Position();
    RunFor(1);
    EXPECT_EQ(far->Position(), left);
    EXPECT_NEAR(left.x, 3, 0.15);

    // The object goes while its glide is under way; the routine has to notice and end without a
    // fault.
    const RoutineHandle orphan = kite.StartRoutine(Glide(near, {9, 9, 9}, 1));
    Step();
    near->DestroyNow();
    Step(2);
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(GameKitTest, TheHintShowsAtOnceAndAgainAfterTheWaitSinceItWasPutOffByAToolOrAFinger) {
    Kite& kite = AddKite();
    IdleHint hint;
    hint.object = Place(R"({"name": "hint", "active": false})");
    hint.waitSeconds = 2;
    bool running = true;
    // No frame passes before the next check, so the hint has to show in the stretch that
    // StartRoutine runs at once. The routine uses `hint` and `running`, both locals, so it is
    // ended before the test returns.
    kite.StartRoutine(hint.RunWhile([&] { return running; }, ""));
    // Without an animator to act it, the hint only shows.
    EXPECT_TRUE(hint.object->IsActiveSelf());
    hint.Postpone();
    RunFor(1.9);
    EXPECT_FALSE(hint.object->IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(hint.object->IsActiveSelf());
    hint.touchPostpones = true;
    // The finger is held for 3 s, longer than the wait of 2, and the hint still stays away; the
    // wait counts from the release.
    hand.Down({10, 10});
    RunFor(3);
    EXPECT_FALSE(hint.object->IsActiveSelf()) << "a finger is down";
    hand.Up();
    RunFor(2.1);
    EXPECT_TRUE(hint.object->IsActiveSelf());

    running = false;
    Step();
    // Once the routine has ended, a postponed hint stays hidden, since nothing is left to bring it
    // back.
    hint.Postpone();
    RunFor(3);
    EXPECT_FALSE(hint.object->IsActiveSelf());
}

}  // namespace
}  // namespace mibbo::shell
