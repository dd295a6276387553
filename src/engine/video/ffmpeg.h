// FFmpeg's functions, and its types with owners. Only for the .cpp files of this folder and of the camera
// reader (platform/camera), and the headers private to them. FFmpeg is loaded by the first video or camera:
// it brings over a hundred libraries with it, which would otherwise take most of the time before the window
// opens.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace mibbo::ffmpeg {

/// Throws when FFmpeg is not installed.
void* FindFunction(const char* name);

#define MIBBO_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(FindFunction(#name))
struct Functions {
    MIBBO_FUNCTION(av_channel_layout_default);
    MIBBO_FUNCTION(av_dict_free);
    MIBBO_FUNCTION(av_dict_set);
    MIBBO_FUNCTION(av_find_best_stream);
    MIBBO_FUNCTION(av_find_input_format);
    MIBBO_FUNCTION(av_frame_alloc);
    MIBBO_FUNCTION(av_frame_free);
    MIBBO_FUNCTION(av_free);
    MIBBO_FUNCTION(av_guess_frame_rate);
    MIBBO_FUNCTION(av_log_set_level);
    MIBBO_FUNCTION(av_malloc);
    MIBBO_FUNCTION(av_packet_alloc);
    MIBBO_FUNCTION(av_packet_free);
    MIBBO_FUNCTION(av_packet_unref);
    MIBBO_FUNCTION(av_read_frame);
    MIBBO_FUNCTION(av_seek_frame);
    MIBBO_FUNCTION(av_strerror);
    MIBBO_FUNCTION(avcodec_alloc_context3);
    MIBBO_FUNCTION(avcodec_find_decoder);
    MIBBO_FUNCTION(avcodec_flush_buffers);
    MIBBO_FUNCTION(avcodec_free_context);
    MIBBO_FUNCTION(avcodec_open2);
    MIBBO_FUNCTION(avcodec_parameters_to_context);
    MIBBO_FUNCTION(avcodec_receive_frame);
    MIBBO_FUNCTION(avcodec_send_packet);
    MIBBO_FUNCTION(avformat_alloc_context);
    MIBBO_FUNCTION(avformat_close_input);
    MIBBO_FUNCTION(avformat_find_stream_info);
    MIBBO_FUNCTION(avformat_network_init);
    MIBBO_FUNCTION(avformat_open_input);
    MIBBO_FUNCTION(avio_alloc_context);
    MIBBO_FUNCTION(avio_context_free);
    MIBBO_FUNCTION(swr_alloc);
    MIBBO_FUNCTION(swr_convert_frame);
    MIBBO_FUNCTION(swr_free);
    MIBBO_FUNCTION(sws_freeContext);
    MIBBO_FUNCTION(sws_getCachedContext);
    MIBBO_FUNCTION(sws_getCoefficients);
    MIBBO_FUNCTION(sws_scale);
    MIBBO_FUNCTION(sws_setColorspaceDetails);
};
#undef MIBBO_FUNCTION

/// Loads FFmpeg if need be, on any thread. Throws when it is not installed.
const Functions& Library();

/// Loads FFmpeg's devices if need be, on any thread, and makes them known to av_find_input_format and
/// avformat_open_input. Only a camera needs them: a video never loads them. Throws when they are not
/// installed.
void LoadDevices();

struct Free {
    void operator()(AVFormatContext* format) const { Library().avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { Library().avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { Library().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { Library().av_frame_free(&frame); }
    void operator()(SwrContext* resampler) const { Library().swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { Library().sws_freeContext(scaler); }
    void operator()(AVIOContext* io) const {
        Library().av_free(io->buffer);
        Library().avio_context_free(&io);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Passes on the result of a call, or throws if it is an error code.
inline int Check(int result, const char* doing) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Library().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string(doing) + ": " + reason);
}

}  // namespace mibbo::ffmpeg
