/*
 * Writes small recipes for tunes, effects and spoken lines, bakes them, and measures what the
 * engine's decoder gives back: length, loudness and pitch. One test reads notation directly,
 * without a bake; the others put files first, bake, then load sounds by key. Pitch is judged by
 * comparing the sound with the frequency of each piano key, so those checks do not depend on exact
 * samples. The last test bakes one faulty recipe at a time and looks at its refusal.
 */
#include <complex>
#include <numbers>

#include "bake/sound/mastering.h"
#include "bake/sound/notation.h"
#include "engine/audio/sound.h"
#include "support/baking_test.h"
#include "support/media.h"

namespace mibbo::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// At 120 beats a minute a bar of four beats lasts 2 seconds, so A and B together last 4. An a
// without an octave is key 81; B raises it by 3 to 84, which is c6.
constexpr std::string_view kTune = R"(
tune:
  tempo: 120
  lead: ocarina
  bass: tuba bounce
  drums: soft
  play: A B
  sections:
    A: {chords: C, melody: a - - -}
    B: {like: A, transpose: 3}
)";

class SoundBakingTest : public BakingTest {
protected:
    SoundBakingTest() { Put("sounds/speakers.yaml", "cub: {pitch: 6, pace: 0.9, espeakVariant: f3}"); }

    /// As the game would hear it: the left channel, through the engine's own decoder.
    static Wave Hear(std::string_view key) {
        const Asset<Sound> sound = Assets::Load<Sound>(key);
        // Asking for one more than the length lets the reader, not the request, decide where the
        // sound ends.
        const Samples samples = SoundReader(sound, 0).Read(sound->Length() + 1, false);
        Wave wave{sound->RateHz(), 1, {}};
        // Samples come interleaved, two to a frame, so the step of 2 keeps the left channel.
        // Dividing by 32768 maps 16-bit values to the range from -1 to just under 1.
        for (size_t i = 0; i < samples.size(); i += 2) wave.samples.push_back(float(samples[i]) / 32768);
        return wave;
    }

    /// The loudest key, from C4 to C7, in the fifth of a second after `seconds`.
    static int KeyAt(const Wave& wave, double seconds) {
        // Pairs compare by magnitude first and key second, so a tie goes to the higher key.
        // Silence ties at zero throughout and therefore reads as 96.
        std::pair<double, int> loudest;
        for (int key = 60; key <= 96; ++key) {
            // The angle in radians that this key's tone turns through in one frame, counted from
            // A4, key 69, at 440 Hz. A fifth of a second separates tones about 5 Hz apart, enough
            // for C4 and its neighbour, which differ by about 15 Hz.
            const double turn = 2 * std::numbers::pi * 440 * SemitonesToRatio(key - 69) / wave.rateHz;
            std::complex<double> sum;
            // A sound shorter than the window makes at() throw instead of yielding a wrong key.
            for (size_t i = wave.FramesIn(seconds); i < wave.FramesIn(seconds + 0.2); ++i)
                sum += double(wave.samples.at(i)) * std::polar(1.0, turn * double(i));
            loudest = std::max(loudest, {std::abs(sum), key});
        }
        return loudest.second;
    }
};

TEST(Notation, WordsShareTheirBar) {
    std::string read;
    // Times are printed in sixteenths of a bar. Four words give the first bar 4 each, and brackets
    // split a share again: d gets 2, e and f 1 each. The hold that opens bar two adds 8 to g and
    // b, making 12. The % repeats "- a", so its hold stretches the first a to 16 before the second
    // begins.
    for (const Step& step : ReadPhrase("c (d (e f)) . g+b! | - a | %").steps)
        read += fmt::format("{}@{}+{} ", step.word, step.startBars * 16, step.bars * 16);
    EXPECT_EQ(read, "c@0+4 d@4+2 e@6+1 f@7+1 g@12+12 b@12+12 a@24+16 a@40+8 ");
    EXPECT_THAT((std::array{ReadNote("c4"), ReadNote("b"), ReadNote("bb4"), ReadNote("f#")}),
                ElementsAre(60, 83, 70, 78));
}

TEST_F(SoundBakingTest, ATunePlaysItsNotesAndRingsIntoItsOwnStart) {
    Put("a.music.yaml", kTune);
    BakeCleanly();
    const Wave tune = Hear("tune");
    EXPECT_EQ(tune.Frames(), tune.FramesIn(4));
    EXPECT_EQ(KeyAt(tune, 0.7), ReadNote("a"));
    EXPECT_EQ(KeyAt(tune, 2.7), ReadNote("c6"));
    EXPECT_NEAR(MeasureLoudness(tune), -24, 1);
    // The end of the last note is carried into the start so that the tune can loop. The first and
    // last samples must nearly meet, or the repeat would jump.
    const Wave opening{tune.rateHz, 1, {tune.samples.begin(), tune.samples.begin() + 60}};
    EXPECT_GT(opening.Peak(), 0.005) << "the last note should still be sounding";
    EXPECT_NEAR(tune.samples.front(), tune.samples.back(), 0.03);
}

TEST_F(SoundBakingTest, EffectsAreLevelledReusedAndReplacedByRecordings) {
    Put("sounds/a.sounds.yaml", "beep: {tone: square, hz: 440, seconds: 0.5, shape: hold, volume: 10}");
    Put("room/b.sounds.yaml", "high: {use: beep, pitch: 7, speed: 0.5, level: -6}");
    BakeCleanly();
    // A volume of 10 leaves no trace, since the effect is levelled to -20 afterwards; level then
    // shifts that to -26. Halving the speed doubles 0.5 seconds to 1 but leaves the pitch to the 7
    // semitones.
    EXPECT_NEAR(MeasureLoudness(Hear("beep")), -20, 0.5);
    EXPECT_NEAR(MeasureLoudness(Hear("high")), -26, 0.5);
    EXPECT_NEAR(Hear("high").Seconds(), 1, 0.03);
    EXPECT_EQ(KeyAt(Hear("high"), 0), 69 + 7);

    Put("sounds/a.sounds.yaml", "beep: {tone: sine, hz: 880}");
    // The recording, 330 Hz or key 64, takes over the name beep, while high still follows the
    // recipe: 880 Hz is key 81, plus 7.
    MakeMedia("-f lavfi -i sine=f=330:d=2:r=48000", content / "sounds/beep.wav");
    BakeCleanly();
    EXPECT_EQ(KeyAt(Hear("high"), 0), 81 + 7) << "a change must reach the recipes that use it";
    EXPECT_EQ(KeyAt(Hear("beep"), 1), 64);
    EXPECT_NEAR(MeasureLoudness(Hear("beep")), -20, 0.5);
}

TEST_F(SoundBakingTest, LinesAreSpokenAsTextAndEveryBakeGivesTheSameBytes) {
    const std::filesystem::path trap = project.path / "trap";
    Put("a.voices.yaml", fmt::format(R"yaml(
speaker: cub
hello: {{en: Hello!, ko: 안녕!, ja: こんにちわ!, es: ¡Hola!, pt: Olá!, zh: ni3 hao3!}}
sly: {{only: en, en: 'a\") (system "touch {0}") (print "', es: '--help $(touch {0})'}}
)yaml",
                                     trap.string()));
    Put("a.music.yaml", kTune);
    Put("a.sounds.yaml", "rain: {noise: pink, repeat: 5, scatter: 1, vary: 3, room: 0.2}");
    BakeCleanly();
    EXPECT_FALSE(std::filesystem::exists(trap));
    EXPECT_GT(Hear("sly_en").Seconds(), 2);
    for (const char* key : {"hello_en", "hello_ko", "hello_ja", "hello_es", "hello_pt", "hello_zh"}) {
        EXPECT_NEAR(Hear(key).Seconds(), 0.8, 0.55) << key;
        EXPECT_NEAR(MeasureLoudness(Hear(key)), -18, 1) << key;
    }

    std::map<std::string, std::vector<float>> heard;
    for (const char* key : {"hello_en", "hello_ko", "tune", "rain"}) heard[key] = Hear(key).samples;
    std::filesystem::remove_all(out);
    // Something must really have been baked again, or the comparison below would prove nothing.
    EXPECT_GT(BakeCleanly(), 0u);
    for (const auto& [key, samples] : heard) EXPECT_TRUE(Hear(key).samples == samples) << key;
}

TEST_F(SoundBakingTest, RefusesMistakesWithTheirLine) {
    // The prefix fills five lines and begins the sixth, hence ":6" for each score below.
    const std::string score = "t:\n  tempo: 100\n  lead: piano\n  play: A\n  sections:\n    A: ";
    const std::array<std::string, 4> mistakes[] = {
        {"a.music.yaml", score + "{chords: C | G, melody: c d}", ":6", "1 bars, but the chords have 2"},
        {"a.music.yaml", score + "{chords: C, melody: c h}", ":6", "'h' is not a note"},
        {"a.music.yaml", score + "{chords: C, melody: c (d}", ":6", "bracket"},
        {"a.music.yaml", score + "{chords: C, harmony: kazoo strum}", ":6", "kazoo"},
        {"a.music.yaml", score + "{like: A}", ":6", "circle"},
        {"a.sounds.yaml", "\ns: {tone: sine, hz: 400, second: 1}", ":2", "second"},
        {"a.sounds.yaml", "\ns: {tone: sine, noise: pink}", ":2", "exactly one"},
        {"a.sounds.yaml", "\ns: {use: s}", ":2", "uses itself"},
        {"a.voices.yaml", "speaker: cub\nv: {en: a, ko: 아, ja: あ, es: a}", ":2", "'pt'"},
        {"a.voices.yaml", "speaker: cub\nv: {only: ja, ja: 猫}", ":2", "kana"},
        {"a.voices.yaml", "speaker: wolf\nv: {only: es, es: a}", ":1", "no such speaker"},
        {"stray.wav", "", "", "no sound of this name"},
    };
    for (const auto& [file, text, line, why] : mistakes) {
        Put(file, text);
        EXPECT_THAT(BakeAll().refusals, ElementsAre(AllOf(HasSubstr(file + line), HasSubstr(why))));
        // Removing the file keeps its mistake out of the next bake, where exactly one refusal is
        // expected.
        std::filesystem::remove(content / file);
    }
}

}  // namespace
}  // namespace mibbo::bake
