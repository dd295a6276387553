/*
 * Does the basic work on waves: measuring, scaling, mixing, trimming, looping and resampling.
 * Samples of all channels are interleaved in one vector, so times are first turned into frames and
 * then multiplied by the number of channels; an offset that is not a whole number of frames would
 * swap left and right. Except for Silence and Resample, the operations that change sound do so in
 * place.
 */
#include "bake/sound/wave.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibbo::bake {
namespace {

// About 54 dB below the peak. Being relative, it trims quiet and loud waves alike.
constexpr float kInaudibleShareOfPeak = 0.002f;
constexpr double kEdgeSeconds = 0.01;

}  // namespace

Wave Wave::Silence(double seconds) {
    Wave wave;
    wave.samples.resize(wave.FramesIn(seconds));
    return wave;
}

// Rounds to the nearest frame and takes negative times as 0.
size_t Wave::FramesIn(double seconds) const {
    return size_t(std::llround(std::max(seconds, 0.0) * rateHz));
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Wave::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Wave::Normalise(float peak) {
    // A silent wave stays as it is, since there is no peak to divide by.
    if (const float now = Peak(); now > 0) Scale(peak / now);
}

// Grows the wave if `other` reaches past its end. Nothing is converted, so both need the same rate
// and number of channels.
void Wave::Mix(const Wave& other, double atSeconds, float gain) {
    const size_t offset = FramesIn(atSeconds) * size_t(channels);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
}

void Wave::TrimStart() {
    const float floor = Peak() * kInaudibleShareOfPeak;
    const auto loud = std::ranges::find_if(samples, [&](float s) { return std::abs(s) > floor; });
    // Rounds down to a whole frame, so the channels stay in step. In a silent wave nothing is
    // above the floor, and all but the last 10 ms is dropped.
    const size_t silentFrames = size_t(loud - samples.begin()) / size_t(channels);
    // Keeps up to 10 ms of the quiet before the sound, so that a soft onset is not cut.
    const size_t dropped = silentFrames - std::min(silentFrames, FramesIn(kEdgeSeconds));
    samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(dropped * size_t(channels)));
}

void Wave::TrimEnd() {
    const float floor = Peak() * kInaudibleShareOfPeak;
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    const size_t fadeFrames = FramesIn(kEdgeSeconds);
    // Leaves 10 ms after the last loud frame, filled with zeros where the wave was shorter than
    // that.
    samples.resize((end / size_t(channels) + fadeFrames) * size_t(channels));
    const size_t fadeSamples = fadeFrames * size_t(channels);
    // Counts back from the end: the last sample is multiplied by 0, and earlier ones by more and
    // more.
    for (size_t i = 0; i < fadeSamples; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fadeSamples);
}

void Wave::FoldIntoLoop(double seconds) {
    // At least one frame, or the remainder below would divide by 0.
    const size_t length = std::max<size_t>(FramesIn(seconds), 1) * size_t(channels);
    // What rings on past the loop is added to its start: a 5 s wave folded to 4 s has its last
    // second mixed into its first.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Wave Resample(const Wave& wave, int rateHz, double speed) {
    // From 48000 Hz to 24000 Hz at speed 2 the ratio is 0.25: a quarter of the frames, played at
    // half the rate, lasts half as long.
    const double ratio = rateHz / (wave.rateHz * speed);
    Wave result{rateHz, wave.channels, {}};
    if (wave.samples.empty()) return result;
    // One frame more than computed, as the product is cut down to a whole number.
    const auto frames = size_t(double(wave.Frames()) * ratio) + 1;
    result.samples.resize(frames * size_t(wave.channels));
    SRC_DATA job{};
    job.data_in = wave.samples.data();
    job.input_frames = long(wave.Frames());
    job.data_out = result.samples.data();
    job.output_frames = long(frames);
    job.src_ratio = ratio;
    if (const int error = src_simple(&job, SRC_SINC_FASTEST, wave.channels))
        throw std::runtime_error(src_strerror(error));
    // Drops the frames that the converter did not fill.
    result.samples.resize(size_t(job.output_frames_gen) * size_t(wave.channels));
    return result;
}

float DecibelsToGain(double decibels) {
    return float(std::pow(10.0, decibels / 20));
}

double SemitonesToRatio(double semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace mibbo::bake
