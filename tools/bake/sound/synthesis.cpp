/*
 * Computes raw sounds sample by sample out of oscillators, dying sines and filtered noise. Tone
 * and Noise are sounds in themselves and also the raw material of Call and Strike. Chance comes
 * from the Dice that the caller passes in, so a result depends on how many rolls were made before
 * it; adding or moving a roll changes the sounds made later with the same dice. Loudness is not
 * evened out between the sounds.
 */
#include "bake/sound/synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/sound/named.h"
#include "bake/sound/notation.h"

namespace mibbo::bake {
namespace {

// Phases are counted in turns, from 0 to 1, and multiplied by this only where a sine needs
// radians.
constexpr double kTurn = 2 * std::numbers::pi;
/// A ring has died away by the end of its time: e to the minus this is about -50 dB.
constexpr double kDecay = 6;

enum class Form { Sine, Triangle, Square, Saw, Clicks };
constexpr Named<Form> kForms[] = {{"sine", Form::Sine},
                                  {"triangle", Form::Triangle},
                                  {"square", Form::Square},
                                  {"saw", Form::Saw},
                                  {"clicks", Form::Clicks}};

/// How much a colour takes of white noise, and of the same smoothed a little, more and most.
constexpr Named<std::array<double, 4>> kNoiseColors[] = {
    {"white", {1, 0, 0, 0}}, {"pink", {0.18, 1.05, 0.3, 0.1}}, {"brown", {0, 0, 0.1, 0.1}}};

// What a struck thing is made of, as the parts that Strike adds up. The overtones must rise, since
// Strike stops at the first that is too high.
struct Material {
    std::array<double, 5> overtones;  ///< As multiples of the lowest pitch.
    double brightness;                ///< Each overtone's strength beside the one below.
    double damping;                   ///< How much sooner the high ones die.
    double knock;                     ///< The noise of the hit itself.
};
constexpr Named<Material> kMaterials[] = {
    {"wood", {{1, 1.72, 2.76, 4.1, 5.4}, 0.65, 0.8, 0.5}},
    {"plastic", {{1, 1.48, 2.31, 3.2, 4.7}, 0.8, 0.6, 0.7}},
    {"skin", {{1, 1.59, 2.14, 2.3, 2.65}, 0.5, 1.2, 0.25}},
    {"metal", {{1, 1.47, 2.09, 2.56, 3.93}, 0.9, 0.25, 0.3}},
    {"glass", {{1, 2.32, 4.25, 6.63, 9.38}, 0.5, 0.6, 0.1}},
    {"bell", {{1, 2, 2.4, 3.01, 4.18}, 0.62, 0.55, 0.05}},
};

// The position of the mouth for one sound of a call. The formants are for a throat of 1, and a
// voicing of 0 is pure breath, as in "h".
struct Mouth {
    std::array<double, 3> formantsHz;
    double loudness;
    double voicing;
};
constexpr Named<Mouth> kMouths[] = {
    {"a", {{800, 1250, 2700}, 1, 1}},   {"ae", {{720, 1800, 2600}, 1, 1}}, {"e", {{500, 2000, 2700}, 0.9, 1}},
    {"i", {{320, 2400, 3100}, 0.7, 1}}, {"o", {{500, 850, 2600}, 0.9, 1}}, {"u", {{330, 720, 2400}, 0.7, 1}},
    {"r", {{450, 1200, 1600}, 0.7, 1}}, {"m", {{250, 500, 1000}, 0.3, 1}}, {"h", {{650, 1600, 2700}, 0.5, 0}},
};

/// Rounds off the step of a saw or square, which would otherwise whistle at high pitches.
double SoftenStep(double phase, double stride) {
    // `stride` is how far the phase moves in one sample, so only the samples next to the jump are
    // changed. At phase 0 this gives -1, which lifts the saw there from -1 to 0, the middle of its
    // jump.
    if (phase < stride) return -std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) return std::pow(1 - (1 - phase) / stride, 2);
    return 0;
}

double Saw(double phase, double stride) {
    return 2 * phase - 1 - SoftenStep(phase, stride);
}

double Oscillate(Form form, double phase, double stride) {
    switch (form) {
        case Form::Sine: return std::sin(kTurn * phase);
        case Form::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        // Two saws half a turn apart differ by a constant in each half: at phase 0.25 it is -0.5 -
        // 0.5 = -1, and at 0.75 it is 0.5 + 0.5 = 1.
        case Form::Square: return Saw(phase, stride) - Saw(std::fmod(phase + 0.5, 1.0), stride);
        case Form::Saw: return Saw(phase, stride);
        // Only the first sample after the phase wraps is below the stride, so a steady pitch gives
        // one click a cycle.
        case Form::Clicks: return phase < stride ? 1 : 0;
    }
    return 0;
}

}  // namespace

// The phase is added up step by step instead of being computed from the time, so the wave stays
// unbroken while the pitch glides, shakes or strays.
Wave Tone(std::string_view form, const Contour& contour, Dice& dice) {
    const Form shape = Lookup(kForms, form, "tone");
    Wave wave = Wave::Silence(contour.seconds);
    double phase = 0;
    double stray = 0;
    for (size_t i = 0; i < wave.Frames(); ++i) {
        const double time = double(i) / wave.rateHz;
        const double bend = contour.vibratoSemitones * std::sin(kTurn * contour.vibratoHz * time);
        const double hz = contour.hz.PitchAt(time / contour.seconds) * SemitonesToRatio(bend + stray);
        // Kept under half the sample rate, above which a pitch would fold back down as a false
        // one.
        const double stride = std::min(hz / wave.rateHz, 0.45);
        wave.samples[i] = float(Oscillate(shape, phase, stride));
        // A new stray is drawn once a cycle, just after the wrap, and holds until the next. The
        // roll is made even when the roughness is 0, so the dice move on all the same.
        if (phase < stride) stray = dice.Roll() * contour.roughSemitones;
        phase = std::fmod(phase + stride, 1.0);
    }
    return wave;
}

Wave Noise(std::string_view color, double seconds, Dice& dice) {
    const std::array<double, 4>& weights = Lookup(kNoiseColors, color, "noise");
    // The share of its last value that each smoother keeps: 0 leaves the noise white, and 0.99
    // lets only slow drifts through.
    constexpr std::array<double, 4> kSmoothing = {0, 0.57, 0.963, 0.99};
    std::array<double, 4> smoothed{};
    Wave wave = Wave::Silence(seconds);
    for (float& sample : wave.samples) {
        const double white = dice.Roll();
        // The same roll feeds all four smoothers, and the sample is their sum. Brown gives the
        // first two no weight and so consists of the slowest two.
        for (size_t i = 0; i < smoothed.size(); ++i) {
            smoothed[i] = smoothed[i] * kSmoothing[i] + white * weights[i];
            sample += float(smoothed[i]);
        }
    }
    return wave;
}

Wave Bubble(double hz, double seconds) {
    Wave wave = Wave::Silence(seconds);
    for (size_t i = 0; i < wave.Frames(); ++i) {
        const double progress = double(i) / double(wave.Frames());
        // The pitch is the slope of this, hz * (1 + 1.8 * progress): a bubble of 500 Hz ends near
        // 1400 Hz.
        const double cycles = hz * seconds * progress * (1 + 0.9 * progress);
        // The exponential alone would still be at about 0.018 when the wave ends; the last factor
        // brings it down to 0 without a click.
        wave.samples[i] = float(std::sin(kTurn * cycles) * std::exp(-4 * progress) * (1 - progress));
    }
    return wave;
}

Wave Pluck(double hz, double seconds, Dice& dice) {
    Wave wave = Wave::Silence(seconds);
    // Where along the string it is plucked, from 0.17 to 0.23 of its length, so that repeated
    // plucks differ a little.
    const double pluckedAt = 0.2 + 0.03 * dice.Roll();
    for (double n = 1; n <= 16 && n * hz < wave.rateHz * 0.45; ++n) {
        // kTurn / 2 is pi. A harmonic that stands still at the plucked point is not heard: plucked
        // at 0.2, the fifth has strength sin(pi) = 0.
        const double strength = std::sin(kTurn / 2 * n * pluckedAt) / std::pow(n, 1.3);
        for (size_t i = 0; i < wave.Frames(); ++i) {
            const double time = double(i) / wave.rateHz;
            // Harmonics die faster by the root of their number, the fourth twice as fast as the
            // first, so the tone mellows as it rings.
            wave.samples[i] += float(strength * std::sin(kTurn * n * hz * time) *
                                     std::exp(-kDecay * std::sqrt(n) * time / seconds));
        }
    }
    return wave;
}

Wave Strike(std::string_view material, double hz, double seconds, Dice& dice) {
    const Material& made = Lookup(kMaterials, material, "material");
    Wave wave = Wave::Silence(seconds);
    double strength = 1;
    for (const double overtone : made.overtones) {
        if (hz * overtone > wave.rateHz * 0.45) break;
        // The lowest overtone is 1 in each material, so it decays by kDecay over `seconds`
        // whatever the damping. The higher ones go sooner, and the more so the greater the
        // damping.
        const double decay = kDecay * std::pow(overtone, made.damping) / seconds;
        for (size_t i = 0; i < wave.Frames(); ++i) {
            const double time = double(i) / wave.rateHz;
            wave.samples[i] +=
                float(strength * std::sin(kTurn * hz * overtone * time) * std::exp(-decay * time));
        }
        // Strengths fall by a constant factor: for wood 1, 0.65, 0.42 and so on.
        strength *= made.brightness;
    }
    // The knock is 12 ms of noise, duller for low pitches. It is normalised after the filter and
    // envelope, which change its level; wood's knock of 0.5 gives a peak of 1, as strong as the
    // lowest overtone.
    Wave hit = Noise("white", 0.012, dice);
    ApplyFilter(hit, Pass::Low, {{hz * 8}}, 0.7);
    ApplyEnvelope(hit, {{1, 0.3, 0}}, 0.0002);
    hit.Normalise(float(2 * made.knock));
    wave.Mix(hit, 0, 1);
    return wave;
}

Wave Call(std::string_view sounds, const Contour& contour, double throat, double breath, Dice& dice) {
    std::array<Curve, 3> formantsHz;
    Curve loudness;
    Curve voicing;
    for (const Step& step : ReadPhrase(sounds).steps) {
        const Mouth& mouth = Lookup(kMouths, step.word, "sound of a call");
        // A shorter throat resonates higher: at 0.5 the first formant of "a" moves from 800 to
        // 1600 Hz.
        for (size_t i = 0; i < formantsHz.size(); ++i)
            formantsHz[i].points.push_back(mouth.formantsHz[i] / throat);
        loudness.points.push_back(mouth.loudness);
        voicing.points.push_back(mouth.voicing * (1 - breath));
    }
    // The curves need at least one point before they are read below.
    if (loudness.points.empty()) throw std::invalid_argument("the call has no sounds");

    Wave source = Tone("saw", contour, dice);
    for (size_t i = 0; i < source.Frames(); ++i) {
        const double voiced = voicing.At(double(i) / double(source.Frames()));
        // Blends noise into the saw: voiced 1 leaves the saw alone, and 0 leaves only breath.
        source.samples[i] = float(std::lerp(dice.Roll(), double(source.samples[i]), voiced));
    }
    Wave wave;
    // Neighbouring formants are added in opposite phase, or they cancel between their peaks.
    constexpr std::array<float, 3> kStrengths = {1, -0.9f, 0.5f};
    // Each formant filters its own copy of the source and the results are added up. Filtering one
    // after another would leave little but what all three bands share.
    for (size_t i = 0; i < formantsHz.size(); ++i) {
        Wave formant = source;
        ApplyFilter(formant, Pass::Band, formantsHz[i], 5 + 2 * double(i));
        wave.Mix(formant, 0, kStrengths[i]);
    }
    ApplyEnvelope(wave, loudness, 0.01);
    return wave;
}

}  // namespace mibbo::bake
