#include "engine/video/track_decoder.h"

namespace mibbo {
namespace {

using ffmpeg::Check;
using ffmpeg::Library;
using ffmpeg::Owned;

constexpr std::int64_t kMostPixels = 4096 * 2304;
/// The scaler's vector code writes a little past the last row.
constexpr std::size_t kScalerSlackBytes = 128;

}  // namespace

TrackDecoder::TrackDecoder(const AVStream& track, double startSeconds)
    : secondsPerTick(av_q2d(track.time_base)), startSeconds(startSeconds) {
    const AVCodec* kind = Library().avcodec_find_decoder(track.codecpar->codec_id);
    if (!kind) throw std::runtime_error("the video's codec is not known");
    if (std::int64_t(track.codecpar->width) * track.codecpar->height > kMostPixels)
        throw std::runtime_error("the video's pictures are too large");
    codec.reset(Library().avcodec_alloc_context3(kind));
    Check(Library().avcodec_parameters_to_context(codec.get(), track.codecpar), "cannot decode the video");
    codec->pkt_timebase = track.time_base;
    codec->max_pixels = kMostPixels;
    // One thread decodes a film many times faster than it plays. A second would have pictures of its own
    // in hand, and the pool of them grow by several megabytes.
    codec->thread_count = 1;
    Check(Library().avcodec_open2(codec.get(), kind, nullptr), "cannot decode the video");
}

std::vector<Owned<AVFrame>> TrackDecoder::Decode(const AVPacket* packet) {
    std::vector<Owned<AVFrame>> frames;
    Library().avcodec_send_packet(codec.get(), packet);
    for (Owned<AVFrame> frame(Library().av_frame_alloc());
         Library().avcodec_receive_frame(codec.get(), frame.get()) == 0;
         frame.reset(Library().av_frame_alloc())) {
        if (frame->best_effort_timestamp != AV_NOPTS_VALUE) frames.push_back(std::move(frame));
    }
    return frames;
}

void TrackDecoder::Reset() {
    Library().avcodec_flush_buffers(codec.get());
    resampler.reset();
}

std::vector<std::uint8_t> TrackDecoder::ToRgba(const AVFrame& picture, int width, int height) {
    scaler.reset(Library().sws_getCachedContext(scaler.release(), picture.width, picture.height,
                                                AVPixelFormat(picture.format), width, height, AV_PIX_FMT_RGBA,
                                                SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("the video's pictures cannot be converted");
    const int* colors = Library().sws_getCoefficients(picture.colorspace);
    constexpr int kUnchanged = 1 << 16;
    Library().sws_setColorspaceDetails(scaler.get(), colors, picture.color_range == AVCOL_RANGE_JPEG, colors,
                                       1, 0, kUnchanged, kUnchanged);

    // The same code leaves out the last columns of a row whose length is no multiple of 16 pixels.
    const int rowBytes = width * 4;
    const int strides[4] = {FFALIGN(width, 16) * 4};
    std::vector<std::uint8_t> pixels(std::size_t(strides[0]) * std::size_t(height) + kScalerSlackBytes);
    std::uint8_t* const planes[4] = {pixels.data()};
    Library().sws_scale(scaler.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
    for (int row = 1; row < height && rowBytes != strides[0]; ++row)
        std::copy_n(planes[0] + row * strides[0], rowBytes, planes[0] + row * rowBytes);
    pixels.resize(std::size_t(rowBytes) * std::size_t(height));
    return pixels;
}

Samples TrackDecoder::ToStereo(const AVFrame& sound) {
    if (!resampler) resampler.reset(Library().swr_alloc());
    const Owned<AVFrame> stereo(Library().av_frame_alloc());
    Library().av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = AudioDevice::kRateHz;
    if (Library().swr_convert_frame(resampler.get(), stereo.get(), &sound) < 0) {
        resampler.reset();  // The track changed its format; the next frame sets up a new one.
        return {};
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    return {samples, samples + stereo->nb_samples * 2};
}

}  // namespace mibbo
