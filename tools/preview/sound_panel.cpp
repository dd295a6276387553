/*
 * Draws a sound as one picture, its waveform above its spectrum, and titles it with its length and
 * peak. The samples are mixed to mono once, then cut into as many slices as the plot has columns.
 * Each column draws its own slice as a wave, and below it the spectrum around that slice's middle,
 * so both halves share one time axis.
 */
#include <complex>

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/core/palette.h"
#include "preview/panels.h"

namespace mibbo::preview {
namespace {

constexpr int kWaveHeight = 70;
constexpr int kSpectrumHeight = 130;
constexpr float kLowestHz = 80;
constexpr float kHighestHz = 12000;
constexpr float kDecibelsShown = 66;
constexpr int kWindowFrames = 1024;

std::vector<float> ReadMono(const Asset<Sound>& sound) {
    const Samples stereo = SoundReader(sound, 0).Read(sound->Length(), false);
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // The sum of two 16-bit channels over 65536 is their mean on a scale of -1 to 1: 16384 and
        // 0 give 0.25.
        mono[i] = static_cast<float>(stereo[2 * i] + stereo[2 * i + 1]) / 65536;
    }
    return mono;
}

void DrawWave(Bitmap& plot, int x, std::span<const float> slice) {
    if (slice.empty()) return;
    const auto [low, high] = std::ranges::minmax(slice);
    const auto rowOf = [](float sample) { return static_cast<int>((1 - sample) / 2 * (kWaveHeight - 1)); };
    const bool clips = std::max(high, -low) > 0.99f;
    // Row 0 is +1 and row 69 is -1, so the higher sample comes first. Both ends are drawn, so
    // silence still leaves a pixel, at row 34.
    for (int y = rowOf(high); y <= rowOf(low); ++y) {
        plot.At(x, y) = clips ? Pixel{242, 60, 50, 255} : ToPixel(Palette::kTeal);
    }
}

Pixel Heat(float level) {
    static const std::array<Color, 4> kRamp{
        {{0.09f, 0.05f, 0.18f}, {0.45f, 0.2f, 0.62f}, Palette::kCoral, {1, 0.95f, 0.6f}}};
    // Stays below 3, so that `step + 1` is still one of the four colours at level 1.
    const float along = Clamp01(level) * 2.999f;
    const auto step = static_cast<std::size_t>(along);
    return ToPixel(Lerp(kRamp[step], kRamp[step + 1], along - static_cast<float>(step)));
}

/// Each row listens for its own pitch, so that the rows can be spaced as the ear spaces them.
void DrawSpectrum(Bitmap& plot, int x, std::span<const float> samples, std::ptrdiff_t middle, int rateHz) {
    std::array<float, kWindowFrames> window{};
    for (int i = 0; i < kWindowFrames; ++i) {
        const std::ptrdiff_t at = middle + i - kWindowFrames / 2;
        if (at < 0 || at >= std::ssize(samples)) continue;
        // This bell averages 1, so a full-scale sine comes out near 0 dB below. Places before the
        // start or past the end stay zero.
        window[i] = samples[at] * (1 - std::cos(2 * kPi * static_cast<float>(i) / kWindowFrames));
    }
    for (int row = 0; row < kSpectrumHeight; ++row) {
        const float hz =
            kHighestHz * std::pow(kLowestHz / kHighestHz, static_cast<float>(row) / kSpectrumHeight);
        const std::complex<double> turn = std::polar(1.0, 2.0 * kPi * hz / rateHz);
        std::complex<double> sum;
        // One term of a Fourier transform, worked out by Horner's rule, which allows any pitch and
        // not just multiples of the window's own.
        for (const float sample : window) sum = sum * turn + static_cast<double>(sample);
        // Pitches from half the sample rate up can't be told apart from lower ones, so they count
        // as silent. The 1e-9 keeps the logarithm finite and gives the same -180 dB for silence.
        const double decibels =
            2 * hz < rateHz ? 20 * std::log10(std::abs(sum) * 2 / kWindowFrames + 1e-9) : -180;
        // -12 dB and above get the brightest colour, -78 dB and below the darkest.
        plot.At(x, kWaveHeight + row) = Heat(1 + static_cast<float>(decibels + 12) / kDecibelsShown);
    }
}

}  // namespace

Panel ShowSound(const std::string& key) {
    const Asset<Sound> sound = Assets::Load<Sound>(key);
    const int width = sound->Length() > 8 ? 1314 : 324;
    const std::vector<float> samples = ReadMono(sound);
    Bitmap plot(width, kWaveHeight + kSpectrumHeight, ToPixel(Palette::kCream));
    for (int x = 0; x < width; ++x) {
        // Slices abut, so each sample falls in one column: 1000 samples over 324 columns give 0 to
        // 3, 3 to 6 and so on. A very short sound leaves some slices empty.
        const std::ptrdiff_t from = std::ssize(samples) * x / width;
        const std::ptrdiff_t to = std::ssize(samples) * (x + 1) / width;
        DrawWave(plot, x, std::span(samples).subspan(from, to - from));
        DrawSpectrum(plot, x, samples, (from + to) / 2, sound->RateHz());
    }
    // The floor makes silence read as -100 dB instead of minus infinity.
    float peak = 1e-5f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return {
        fmt::format("{}  {:.2f} s  peak {:.0f} dB", sound->Name(), sound->Length(), 20 * std::log10(peak)),
        {{std::move(plot), ""}}};
}

}  // namespace mibbo::preview
