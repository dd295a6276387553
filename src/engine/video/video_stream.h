// One video being read and decoded, on two threads of its own: one fetches packets and decodes the
// sound, the other decodes the pictures. Nothing here blocks its caller, but for the patience it is
// given and the destructor, which waits for the threads. Times count from the first picture.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/net/url.h"

namespace mibbo {

/// The bytes of a whole file, or else an http(s) address.
struct VideoOrigin {
    std::shared_ptr<const std::string> bytes;
    std::string url;
    NamedValues headers;
};

struct VideoInfo {
    /// Of the pictures as they are given, which for stills is half the video's.
    int width = 0;
    int height = 0;
    double lengthSeconds = 0;  ///< Infinite for a live stream.
    double framesPerSecond = 0;
    bool hasSound = false;
};

class VideoStream final {
public:
    enum class Supply { Ready, Starved, Ended, Failed };

    struct Progress {
        Supply supply = Supply::Starved;
        /// The picture to show from now on, as RGBA rows from the top. Empty while the last stays.
        std::vector<std::uint8_t> picture;
    };

    /// How far it reads and decodes ahead of the picture asked for.
    enum class Reading {
        Film,
        /// Single pictures, as a timeline's preview shows them: no sound, little past the picture, and at
        /// half the size.
        Stills,
    };

    explicit VideoStream(VideoOrigin origin, Reading reading = Reading::Film);
    ~VideoStream();

    /// Moves on to `seconds`. A failure is told only once all that came before it has been shown.
    Progress Advance(double seconds, std::chrono::milliseconds patience);
    void Seek(double seconds);

    /// Known by the time of the first picture.
    VideoInfo Info() const;
    std::string Error() const;
    double FetchedUntilSeconds() const;
    /// Up to `frames` of sound at the device's rate, from that frame of the video on.
    Samples ReadSound(std::int64_t firstFrame, int frames) const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace mibbo
