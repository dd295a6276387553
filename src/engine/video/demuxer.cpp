#include "engine/video/demuxer.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "engine/net/service_key.h"

namespace mibbo {
namespace {

using ffmpeg::Check;
using ffmpeg::Library;

constexpr int kPreferredLines = 1080;
constexpr int kMemoryBufferBytes = 32 * 1024;
/// A second of a film, which is as long as the tracks are looked for, at up to 8 Mbit/s.
constexpr std::int64_t kProbeBytes = 1 << 20;
/// HLS counts its segments from the first packet, which comes a little before the first picture.
constexpr double kSeekMarginSeconds = 0.5;

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool IsWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && !HasControlCharacter(url);
}

std::string JoinHeaders(const NamedValues& headers) {
    std::string joined;
    for (const auto& [name, value] : headers) {
        if (HasControlCharacter(name) || HasControlCharacter(value))
            throw std::runtime_error("a request header holds a control character");
        joined += name + ": " + value + "\r\n";
    }
    return joined;
}

/// The most lines up to the preferred number; failing that, the fewest.
int Preference(const AVStream& stream) {
    const int lines = std::min(stream.codecpar->width, stream.codecpar->height);
    return lines <= kPreferredLines ? lines : -lines;
}

}  // namespace

Demuxer::Demuxer(VideoOrigin from, const std::atomic<bool>& cancelled)
    : origin(std::move(from)), cancelled(cancelled) {
    static std::once_flag once;
    std::call_once(once, [] {
        Library().av_log_set_level(AV_LOG_QUIET);  // It would print signed addresses.
        Library().avformat_network_init();
    });
    if (!origin.bytes && !IsWebAddress(origin.url)) throw std::runtime_error("not an http or https address");
    Open();
}

void Demuxer::Open() {
    headers = JoinHeaders(origin.headers);
    AVFormatContext* opening = Library().avformat_alloc_context();
    opening->opaque = this;
    openNormally = std::exchange(opening->io_open, OpenAddress);
    opening->interrupt_callback = {[](void* self) { return int(static_cast<Demuxer*>(self)->cancelled); },
                                   this};
    opening->max_analyze_duration = AV_TIME_BASE;
    // The limit of what is read to find the tracks is also what a stream's reader keeps room to read
    // back, for as long as it is open: FFmpeg's five megabytes would be kept for each stream playing.
    opening->probesize = kProbeBytes;
    opening->fps_probe_size = 0;
    if (origin.bytes) {
        memory.reset(
            Library().avio_alloc_context(static_cast<unsigned char*>(Library().av_malloc(kMemoryBufferBytes)),
                                         kMemoryBufferBytes, 0, this, ReadBytes, nullptr, SeekBytes));
        opening->pb = memory.get();
    }

    AVDictionary* options = nullptr;
    Library().av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls,crypto", 0);
    Library().av_dict_set(&options, "format_whitelist", "hls,mpegts,mov,aac,mp3,webvtt", 0);
    // A connection that is kept alive fetches segments without passing through `OpenAddress`.
    Library().av_dict_set(&options, "http_persistent", "0", 0);
    Library().av_dict_set(&options, "http_multiple", "0", 0);
    const int result = Library().avformat_open_input(&opening, origin.url.c_str(), nullptr, &options);
    Library().av_dict_free(&options);
    ffmpeg::Owned<AVFormatContext> opened(opening);
    Check(result < 0 && fetchError < 0 ? fetchError : result, "cannot open the video");
    Check(Library().avformat_find_stream_info(opening, nullptr), "cannot read the video");
    ChooseTracks(*opened);
    format = std::move(opened);
}

void Demuxer::ChooseTracks(AVFormatContext& opened) {
    const std::span streams(opened.streams, opened.nb_streams);
    AVStream* best = nullptr;
    for (AVStream* stream : streams) {
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || stream->codecpar->width <= 0) continue;
        if (!best || Preference(*stream) > Preference(*best)) best = stream;
    }
    if (!best) throw std::runtime_error("the video has no pictures");
    pictures = best;
    const int soundIndex =
        Library().av_find_best_stream(&opened, AVMEDIA_TYPE_AUDIO, -1, pictures->index, nullptr, 0);
    sound = soundIndex >= 0 ? opened.streams[soundIndex] : nullptr;
    for (AVStream* stream : streams) {
        if (stream != pictures && stream != sound) stream->discard = AVDISCARD_ALL;
    }
}

VideoInfo Demuxer::Info() const {
    const AVRational rate = Library().av_guess_frame_rate(format.get(), pictures, nullptr);
    return {pictures->codecpar->width, pictures->codecpar->height,
            format->duration > 0 ? double(format->duration) / AV_TIME_BASE
                                 : std::numeric_limits<double>::infinity(),
            rate.den > 0 ? av_q2d(rate) : 0, sound != nullptr};
}

double Demuxer::StartSeconds() const {
    return pictures->start_time == AV_NOPTS_VALUE
               ? 0
               : double(pictures->start_time) * av_q2d(pictures->time_base);
}

ffmpeg::Owned<AVPacket> Demuxer::Read() {
    ffmpeg::Owned<AVPacket> packet(Library().av_packet_alloc());
    const int result = Library().av_read_frame(format.get(), packet.get());
    if (result < 0) Check(fetchError, "cannot fetch the video");
    if (result == AVERROR_EOF) return nullptr;
    Check(result, "cannot read the video");
    return packet;
}

void Demuxer::Seek(double seconds) {
    fetchError = 0;
    if (IsHlsOfMp4Fragments()) {
        // FFmpeg 5.1 reports a seek in these as done, and then yields nothing.
        return Open();
    }
    seconds = std::max(seconds - kSeekMarginSeconds, 0.0);
    const auto timestamp = std::int64_t((StartSeconds() + seconds) / av_q2d(pictures->time_base));
    Check(Library().av_seek_frame(format.get(), pictures->index, timestamp, AVSEEK_FLAG_BACKWARD),
          "cannot seek");
}

bool Demuxer::IsHlsOfMp4Fragments() const {
    // MPEG-TS gives a track a small number as its tag, where MP4 gives it four letters such as "avc1".
    const unsigned tag = pictures->codecpar->codec_tag;
    return format->iformat->name == std::string_view("hls") && (tag >> 24) == '1';
}

int Demuxer::OpenAddress(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                         AVDictionary** options) {
    Demuxer& self = *static_cast<Demuxer*>(format->opaque);
    // FFmpeg skips a segment that it cannot fetch, and would play a cut stream "to its end".
    if (self.fetchError < 0) return self.fetchError;
    std::string_view address = url;
    if (address.starts_with("crypto+")) address.remove_prefix(std::size("crypto"));
    if (!IsWebAddress(address)) return self.fetchError = AVERROR_PROTOCOL_NOT_FOUND;
    if (options) {
        Library().av_dict_set(options, "tls_verify", "1", 0);
        // Set for each address, where FFmpeg would give every segment the headers of the playlist, and so
        // hand the service's key to any host that a playlist names.
        std::string headers = self.headers;
        for (const auto& [name, value] : ServiceKey::HeadersFor(address))
            headers += name + ": " + value + "\r\n";
        Library().av_dict_set(options, "headers", headers.empty() ? nullptr : headers.c_str(), 0);
    }
    const int result = self.openNormally(format, io, url, flags, options);
    self.fetchError = std::min(result, 0);
    return result;
}

int Demuxer::ReadBytes(void* opaque, std::uint8_t* into, int size) {
    Demuxer& self = *static_cast<Demuxer*>(opaque);
    const std::size_t count = self.origin.bytes->copy(reinterpret_cast<char*>(into), std::size_t(size),
                                                      std::size_t(self.bytePosition));
    self.bytePosition += std::int64_t(count);
    return count > 0 ? int(count) : AVERROR_EOF;
}

std::int64_t Demuxer::SeekBytes(void* opaque, std::int64_t offset, int whence) {
    Demuxer& self = *static_cast<Demuxer*>(opaque);
    const std::int64_t size = std::ssize(*self.origin.bytes);
    if (whence == AVSEEK_SIZE) return size;
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    return self.bytePosition = offset;
}

}  // namespace mibbo
