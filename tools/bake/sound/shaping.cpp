/*
 * Shapes finished mono waves in place: filters, envelope, tremolo, echo and room. Curves are read
 * through Locate, and echo and room are both built on FeedBack. Effects that ring on first append
 * silence, because the loops stop at the wave's last frame and the tail would be cut off.
 */
#include "bake/sound/shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mibbo::bake {
namespace {

using std::numbers::pi;

constexpr double kReleaseSeconds = 0.006;
constexpr double kRoomRingSeconds = 0.8;

struct Between {
    double from, to, share;
};

Between Locate(const std::vector<double>& points, double progress) {
    // With five points, progress 0.6 gives place 2.4: points 2 and 3, share 0.4. At progress 1 the
    // next index is held at the last point. There must be at least one point.
    const double place = std::clamp(progress, 0.0, 1.0) * double(points.size() - 1);
    const auto index = size_t(place);
    return {points[index], points[std::min(index + 1, points.size() - 1)], place - double(index)};
}

void AppendSilence(Wave& wave, double seconds) {
    wave.samples.resize(wave.Frames() + wave.FramesIn(seconds));
}

void FeedBack(Wave& wave, double seconds, double feedback) {
    const size_t delay = std::max<size_t>(wave.FramesIn(seconds), 1);
    // Runs forwards, so it reads samples that already hold earlier echoes, and each echo is echoed
    // in turn.
    for (size_t i = delay; i < wave.Frames(); ++i)
        wave.samples[i] += float(feedback) * wave.samples[i - delay];
}

/// Smears the wave in time without colouring it.
void Diffuse(Wave& wave, double seconds) {
    constexpr float kGain = 0.6f;
    FeedBack(wave, seconds, kGain);
    const size_t delay = wave.FramesIn(seconds);
    // Runs backwards, so that the delayed sample is read before it is overwritten.
    for (size_t i = wave.Frames(); i-- > 0;)
        wave.samples[i] = (i >= delay ? wave.samples[i - delay] : 0) - kGain * wave.samples[i];
}

}  // namespace

double Curve::At(double progress) const {
    const auto [from, to, share] = Locate(points, progress);
    return std::lerp(from, to, share);
}

double Curve::PitchAt(double progress) const {
    const auto [from, to, share] = Locate(points, progress);
    // Halfway from 200 to 800 this gives 400, where a straight line would give 500.
    return from == to ? from : from * std::pow(to / from, share);
}

Curve Curve::Times(double factor) const {
    Curve scaled = *this;
    for (double& point : scaled.points) point *= factor;
    return scaled;
}

void Filter::Tune(double hz, double q) {
    // The cap keeps the tangent away from half the sample rate, where it grows without bound.
    slope = std::tan(pi * std::min(hz / kStudioRateHz, 0.45));
    damping = 1 / q;
}

double Filter::Run(double sample, Pass pass) {
    const double band = (bandState + slope * (sample - lowState)) / (1 + slope * (slope + damping));
    const double low = lowState + slope * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (pass == Pass::Low) return low;
    return pass == Pass::Band ? damping * band : sample - damping * band - low;
}

void ApplyFilter(Wave& wave, Pass pass, const Curve& hz, double q) {
    constexpr size_t kFramesPerTuning = 8;
    Filter filter;
    for (size_t i = 0; i < wave.Frames(); ++i) {
        if (i % kFramesPerTuning == 0) filter.Tune(hz.PitchAt(double(i) / double(wave.Frames())), q);
        wave.samples[i] = float(filter.Run(wave.samples[i], pass));
    }
}

void ApplyBody(Wave& wave, const std::vector<double>& hz, double q) {
    // Lower and sharper resonances ring longer: 200 Hz at q 12 gets 0.12 seconds.
    AppendSilence(wave, std::min(2 * q / std::ranges::min(hz), 2.0));
    Wave body;
    for (const double resonance : hz) {
        // Each resonance filters its own copy of the input; in series they would cancel one
        // another's bands.
        Wave ringing = wave;
        ApplyFilter(ringing, Pass::Band, {{resonance}}, q);
        body.Mix(ringing, 0, 1);
    }
    wave = std::move(body);
}

void ApplyEnvelope(Wave& wave, const Curve& gain, double attackSeconds) {
    const double seconds = wave.Seconds();
    for (size_t i = 0; i < wave.Frames(); ++i) {
        const double time = double(i) / wave.rateHz;
        // The smallest of the three wins, so attack and release may overlap in a short sound.
        const double edge = std::min({1.0, time / attackSeconds, (seconds - time) / kReleaseSeconds});
        wave.samples[i] *= float(edge * gain.At(time / seconds));
    }
}

void ApplyTremolo(Wave& wave, double hz, double depth) {
    // The squared sine makes `hz` dips a second, starting from full volume.
    for (size_t i = 0; i < wave.Frames(); ++i)
        wave.samples[i] *= float(1 - depth * std::pow(std::sin(pi * hz * double(i) / wave.rateHz), 2));
}

void ApplyEcho(Wave& wave, double seconds, double feedback) {
    // Room for the echoes to fall to 0.002: a feedback of 0.5 needs 9. The feedback must lie
    // between 0 and 1.
    AppendSilence(wave, seconds * std::ceil(std::log(0.002) / std::log(feedback)));
    FeedBack(wave, seconds, feedback);
}

void ApplyRoom(Wave& wave, double amount) {
    AppendSilence(wave, kRoomRingSeconds);
    Wave reflections;
    for (const double seconds : {0.0233, 0.0269, 0.0307, 0.0353, 0.0389, 0.0431}) {
        Wave path = wave;
        // Longer delays feed back less, so every path fades to a thousandth in the same
        // kRoomRingSeconds.
        FeedBack(path, seconds, std::pow(0.001, seconds / kRoomRingSeconds));
        reflections.Mix(path, seconds, 0.2f);
    }
    Diffuse(reflections, 0.0051);
    Diffuse(reflections, 0.0017);
    ApplyFilter(reflections, Pass::Low, {{5000}}, 0.6);
    wave.Mix(reflections, 0, float(amount));
}

}  // namespace mibbo::bake
