#pragma once

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_device.h"
#include "engine/core/frame.h"

namespace mibbo {

/// Runs ffmpeg, and returns the bytes of the file that it made.
inline std::string MakeMedia(std::string_view arguments, const std::filesystem::path& output) {
    const std::string command =
        fmt::format("ffmpeg -nostdin -v error -y {} '{}'", arguments, output.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    std::ostringstream bytes;
    bytes << std::ifstream(output).rdbuf();
    return bytes.str();
}

/// Runs the game, and returns what the left speaker of the loopback device played, from -1 to 1.
inline std::vector<float> Listen(double seconds) {
    std::vector<float> left;
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
        Frame::Step();
        const Samples samples = AudioDevice::Render(AudioDevice::kRateHz / 60);
        for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(float(samples[i]) / 32768);
    }
    return left;
}

inline float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace mibbo
