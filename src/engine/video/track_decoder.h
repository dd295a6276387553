#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/video/ffmpeg.h"

namespace mibbo {

/// Turns the packets of one track into frames. Damaged packets are passed over.
class TrackDecoder final {
public:
    /// Throws when the track's codec is not known.
    TrackDecoder(const AVStream& track, double startSeconds);

    /// A null packet gives the frames that were still held back.
    std::vector<ffmpeg::Owned<AVFrame>> Decode(const AVPacket* packet);
    /// Forgets all packets so far: after a seek.
    void Reset();
    double SecondsOf(std::int64_t timestamp) const {
        return double(timestamp) * secondsPerTick - startSeconds;
    }

    std::vector<std::uint8_t> ToRgba(const AVFrame& picture, int width, int height);
    /// At the device's rate.
    Samples ToStereo(const AVFrame& sound);

private:
    double secondsPerTick;
    double startSeconds;
    ffmpeg::Owned<AVCodecContext> codec;
    ffmpeg::Owned<SwsContext> scaler;
    ffmpeg::Owned<SwrContext> resampler;
};

}  // namespace mibbo
