#pragma once

#include <atomic>

#include "engine/video/ffmpeg.h"
#include "engine/video/video_stream.h"

namespace mibbo {

/// Splits a file or an HLS stream into the packets of one picture track and at most one sound
/// track. Its calls block on the network until `cancelled` is set, and throw when they fail.
class Demuxer final {
public:
    Demuxer(VideoOrigin origin, const std::atomic<bool>& cancelled);

    const AVStream& Pictures() const { return *pictures; }
    const AVStream* Sound() const { return sound; }
    VideoInfo Info() const;
    /// The timestamp of the first picture, which in a stream is seldom 0.
    double StartSeconds() const;

    /// Null at the end.
    ffmpeg::Owned<AVPacket> Read();
    /// Goes to a key picture at or before `seconds`.
    void Seek(double seconds);

private:
    void Open();
    void ChooseTracks(AVFormatContext& opened);
    bool IsHlsOfMp4Fragments() const;
    static int OpenAddress(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                           AVDictionary** options);
    static int ReadBytes(void* self, std::uint8_t* into, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);

    VideoOrigin origin;
    /// The origin's headers, one a line, for every address that the stream opens.
    std::string headers;
    const std::atomic<bool>& cancelled;
    std::int64_t bytePosition = 0;
    int fetchError = 0;
    decltype(AVFormatContext::io_open) openNormally = nullptr;
    ffmpeg::Owned<AVIOContext> memory;
    ffmpeg::Owned<AVFormatContext> format;
    AVStream* pictures = nullptr;
    AVStream* sound = nullptr;
};

}  // namespace mibbo
