#pragma once

#include <cstddef>
#include <vector>

namespace mibbo::bake {

constexpr int kStudioRateHz = 44100;

/// Uncompressed sound. Channels are interleaved, and full scale is 1.
struct Wave {
    int rateHz = kStudioRateHz;
    int channels = 1;
    std::vector<float> samples;

    /// A silent mono wave at the studio's rate.
    static Wave Silence(double seconds);

    size_t Frames() const { return samples.size() / size_t(channels); }
    double Seconds() const { return double(Frames()) / rateHz; }
    size_t FramesIn(double seconds) const;
    float Peak() const;

    void Scale(float gain);
    /// Scales the wave so that its peak is `peak`. Silence stays silence.
    void Normalise(float peak);
    /// Adds a wave of the same rate and channels, growing to hold it.
    void Mix(const Wave& other, double atSeconds, float gain);
    /// Drops the near-silence at the start.
    void TrimStart();
    /// Drops the near-silence at the end, and lets what is left end on zero.
    void TrimEnd();
    /// Cuts the wave to `seconds` and adds what rang on past that to its start, so that it loops.
    void FoldIntoLoop(double seconds);
};

/// The same sound at another rate, played `speed` times as fast (and so much higher).
Wave Resample(const Wave& wave, int rateHz, double speed = 1);

float DecibelsToGain(double decibels);
double SemitonesToRatio(double semitones);

}  // namespace mibbo::bake
