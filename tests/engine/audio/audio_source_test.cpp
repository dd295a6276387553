/*
 * Checks sound sources both by what they report and by what is heard. Step moves the game's clock,
 * while Listen takes samples from a loopback device, so a test can let one run ahead of the other.
 * Peaks and zero crossings of those samples give loudness and pitch. Starts are read from the
 * trace.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/trace.h"
#include "support/engine_test.h"
#include "support/media.h"

namespace mibbo {
namespace {

class AudioTest : public EngineTest {
protected:
    /// Half a second of 400 Hz at half of full scale, which loops without a step.
    static Asset<Sound> Tone() {
        const TemporaryFolder folder;
        return Sound::Decode(
            {"sounds/tone", MakeMedia("-f lavfi -i 'aevalsrc=0.5*sin(800*PI*t):s=24000:d=0.5' -q:a 8",
                                      folder.path / "tone.ogg")});
    }

    // Counts the rises through zero and divides by the length in seconds: 800 rises in one second
    // are 800 Hz.
    static double PitchOf(const std::vector<float>& samples) {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises / (double(samples.size()) / AudioDevice::kRateHz);
    }

    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, KeepsItsPromisesWithOrWithoutADevice) {
    const Asset<Sound> tone = Tone();
    // Sounds must play on while game time stands still.
    Time::SetScale(0);
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice);
        if (withDevice) AudioDevice::OpenLoopback();
        source.SetClip(tone);
        source.Play();
        // Half a second is 30 steps, so the tone still plays after 29.
        Step(29);
        EXPECT_TRUE(source.IsPlaying());
        Step();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Position(), 0.5f) << "a finished source reports its length";

        source.Play();
        Step(6);
        source.Pause();
        Step(60);
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_FLOAT_EQ(source.Position(), 0.1f) << "Play resumes a paused source";
        source.Play();
        EXPECT_EQ(source.Position(), 0) << "and restarts a playing one";

        Step(6);
        Audio::SetPaused(true);
        Step(60);
        // A pause of all audio holds the position but, unlike the source's own Pause, leaves it
        // playing.
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Position(), 0.1f);
        Audio::SetPaused(false);

        source.Stop();
        EXPECT_EQ(source.Position(), 0);
        EXPECT_EQ(source.Clip(), tone);
    }
}

TEST_F(AudioTest, TracesStartsAndFollowsItsObject) {
    StartTracing();
    source.SetClip(Sound::Silence("voices/hello_ko", 1));
    source.volume = 0.5f;
    source.loop = source.playOnEnable = true;
    // Play does nothing on an inactive object; activating it makes the first start. Pause and Play
    // only resume, so the one-shot is the second, at 0.5 * 0.5 = 0.25.
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Object().SetActive(true);
    source.Pause();
    source.Play();
    source.PlayOneShot(Sound::Silence("pop", 0.25f), 0.5f);

    const Json::Array starts = Trace::Take();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["name"], Json("hello_ko"));
    EXPECT_EQ(starts[0]["loop"], Json(true));
    EXPECT_EQ(starts[1]["volume"], Json(0.25));
    EXPECT_EQ(source.Clip()->LineName(), "hello");

    source.SetClip(nullptr);
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot goes on";
    RunFor(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, IsHeardAtItsPitchAndThroughItsGroups) {
    auto layout = std::make_shared<MixerLayout>();
    layout->groups = {{"Master", "", "MasterVolume", 0}, {"SFX", "Master", "SFXVolume", -6.02f}};
    const Ref<Mixer> mixer = Mixer::Of(layout);
    EXPECT_EQ(mixer, Mixer::Of(layout));
    EXPECT_EQ(mixer->FindGroups("Master").size(), 2u);
    EXPECT_FALSE(mixer->SetVolumeDb("BGMVolume", 0));

    AudioDevice::OpenLoopback();
    source.SetClip(Tone());
    source.Play();
    source.loop = true;
    // The first 0.1 s is thrown away, so that sound from before a change isn't measured.
    const auto settled = [] {
        Listen(0.1);
        return Listen(1);
    };
    EXPECT_NEAR(PeakOf(settled()), 0.5, 0.03);
    source.group = mixer->Group("SFX");
    source.volume = 0.5f;
    source.pitch = 2;
    const std::vector<float> heard = settled();
    // Half of full scale, times the source's 0.5, times about 0.5 for -6.02 dB, is 0.125.
    EXPECT_NEAR(PeakOf(heard), 0.125, 0.01);
    EXPECT_NEAR(PitchOf(heard), 800, 2) << "a gap in the loop would lose cycles";
    mixer->SetVolumeDb("MasterVolume", MixerGroup::kSilentDb);
    EXPECT_LT(PeakOf(settled()), 0.001);
}

TEST_F(AudioTest, FallsSilentWhenStoppedButNotBeforeAFinishedSoundIsOut) {
    AudioDevice::OpenLoopback();
    source.SetClip(Tone());
    source.Play();
    Step(30);  // The game runs ahead of the device.
    source.SetClip(nullptr);
    // To the game the tone is over, but the device has yet to play it, so it must still be loud
    // after 0.4 s.
    Listen(0.4);
    EXPECT_GT(PeakOf(Listen(0.05)), 0.4);

    source.SetClip(Tone());
    source.Play();
    Listen(0.1);
    source.Stop();
    Listen(0.05);
    // Listening ends 0.35 s into a tone of 0.5 s, so the silence comes from Stop and not from the
    // tone's end.
    EXPECT_LT(PeakOf(Listen(0.2)), 0.001);
}

TEST_F(AudioTest, RefusesWhatIsNotVorbis) {
    // The data opens with the Ogg page mark but holds no page, so that mark alone must not be
    // enough.
    EXPECT_THROW(Sound::Decode({"broken", "OggS and no more"}), DataError);
}

}  // namespace
}  // namespace mibbo
