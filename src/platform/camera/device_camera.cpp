/*
 * Reads pictures through FFmpeg, turns them into RGBA and hands the newest to a caller that names
 * the last serial it saw. The constructor opens the input; after that a reader thread runs Serve
 * or, when following game time, Newest itself calls Decode. `newest` is shared under the mutex and
 * `status` as an atomic, while the decoding state belongs to the one thread that decodes. Errors
 * thrown while opening or decoding are logged and become a status. The destructor joins the thread
 * before it closes the FFmpeg state.
 */
#include "platform/camera/device_camera.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/video/ffmpeg.h"
#include "engine/video/track_decoder.h"

namespace mibbo::platform {
namespace {

using ffmpeg::Check;

/// FFmpeg with its devices, which the first camera loads; from then on FFmpeg prints only its errors.
const ffmpeg::Functions& Library() {
    // The initialiser runs once, even if two threads open cameras together. If it throws, the next
    // call tries again.
    static const ffmpeg::Functions& functions = []() -> const ffmpeg::Functions& {
        const ffmpeg::Functions& loaded = ffmpeg::Library();
        loaded.av_log_set_level(AV_LOG_ERROR);
        ffmpeg::LoadDevices();
        return loaded;
    }();
    return functions;
}

}  // namespace

/// The decoding state. Only one thread decodes at a time: the reader thread, or the caller when following
/// game time.
struct DeviceCamera::Reader {
    std::string input;
    Settings settings;

    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;
    std::optional<TrackDecoder> decoder;
    std::deque<ffmpeg::Owned<AVFrame>> decoded;
    int stream = -1;
    // Negative until the first picture after opening or a rewind, whose time Convert then counts
    // as 0.
    double firstTime = -1;
    bool live = false;

    mutable std::mutex mutex;
    std::atomic<CameraStatus> status{CameraStatus::Starting};
    std::optional<CameraImage> newest;  // Under the mutex.
    std::uint64_t serial = 0;
    // The next picture when following game time, read but not yet due.
    std::optional<CameraImage> ahead;

    std::jthread thread;

    void OpenInput() {
        const ffmpeg::Functions& ff = Library();
        const AVInputFormat* inputFormat = nullptr;
        std::string url = input;
        AVDictionary* options = nullptr;
        // The prefix is cut off, so "lavfi:testsrc2" opens the graph "testsrc2". An input with
        // neither prefix leaves `inputFormat` null, and FFmpeg works out the format itself.
        if (input.starts_with("lavfi:")) {
            inputFormat = ff.av_find_input_format("lavfi");
            url = input.substr(6);
        } else if (input.starts_with("/dev/")) {
            inputFormat = ff.av_find_input_format("video4linux2");
            live = true;
            const std::string size = fmt::format("{}x{}", settings.size.x, settings.size.y);
            ff.av_dict_set(&options, "video_size", size.c_str(), 0);
            ff.av_dict_set(&options, "framerate", std::to_string(settings.framesPerSecond).c_str(), 0);
        }
        const int opened = ff.avformat_open_input(&format, url.c_str(), inputFormat, &options);
        // Freed before Check, which can throw and would leave the dictionary behind.
        ff.av_dict_free(&options);
        Check(opened, "opening the camera");
        Check(ff.avformat_find_stream_info(format, nullptr), "reading the camera's streams");
        stream = Check(ff.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0),
                       "finding a picture");
        decoder.emplace(*format->streams[stream], 0.0);
        packet = ff.av_packet_alloc();
    }

    void Close() {
        const ffmpeg::Functions& ff = Library();
        // Frames and decoder go before the format context whose stream the decoder was made from.
        // Null pointers are passed over, so an input that opened only halfway can be closed too.
        decoded.clear();
        decoder.reset();
        if (packet) ff.av_packet_free(&packet);
        if (format) ff.avformat_close_input(&format);
    }

    /// The next picture, or nothing at the end of a file or graph that cannot start again.
    std::optional<CameraImage> Decode() {
        const ffmpeg::Functions& ff = Library();
        // The count starts afresh with each call. Two rewinds without a picture end the search, so
        // a file that holds none does not keep it going for ever.
        for (int rewinds = 0; rewinds < 2;) {
            if (!decoded.empty()) {
                const ffmpeg::Owned<AVFrame> frame = std::move(decoded.front());
                decoded.pop_front();
                return Convert(*frame);
            }
            const int read = ff.av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                // A null packet drains the pictures the decoder was holding back, and they are
                // given out before any rewind.
                for (auto& frame : decoder->Decode(nullptr)) decoded.push_back(std::move(frame));
                if (!decoded.empty()) continue;
                // A file or graph plays again from its start, as a camera never ends.
                if (live || ff.av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return {};
                // A drained FFmpeg decoder takes no more packets until its state is cleared.
                decoder->Reset();
                ++rewinds;
                firstTime = -1;
                continue;
            }
            Check(read, "reading the camera");
            if (packet->stream_index == stream) {
                for (auto& frame : decoder->Decode(packet)) decoded.push_back(std::move(frame));
            }
            // Each read hands over a packet's data, so packets of other streams are released as
            // well.
            ff.av_packet_unref(packet);
        }
        return {};
    }

    CameraImage Convert(const AVFrame& frame) {
        const int width = frame.width;
        const int height = frame.height;
        const std::vector<std::uint8_t> bytes = decoder->ToRgba(frame, width, height);
        // Serials begin at 1 and run on through rewinds, so an `after` of 0 accepts any picture
        // and a replayed one still counts as new.
        CameraImage image{Bitmap(width, height), 0, ++serial};
        std::memcpy(image.pixels.pixels.data(), bytes.data(), bytes.size());
        const double seconds = decoder->SecondsOf(frame.best_effort_timestamp);
        if (firstTime < 0) firstTime = seconds;
        // If the first picture is stamped 1.4 seconds, one stamped 1.9 gets the time 0.5.
        image.time = seconds - firstTime;
        return image;
    }

    /// The reader thread: keeps the newest picture, paced by the pictures' own times where the input does not
    /// pace itself.
    void Serve(const std::stop_token& stop) {
        const auto start = std::chrono::steady_clock::now();
        double loopStart = 0;
        double lastTime = 0;
        while (!stop.stop_requested()) {
            std::optional<CameraImage> image;
            try {
                image = Decode();
            } catch (const std::exception& error) {
                Log::Warning("[Camera] {}: {}", input, error.what());
            }
            if (!image) {
                // An error and an end both finish the thread. `newest` stays, so the last picture
                // can still be fetched.
                status = CameraStatus::Failed;
                return;
            }
            if (!live) {
                // A time that goes back means a new round. At 30 pictures a second, a last picture
                // at 9.967 makes the next round start at 10.0, one picture's length later.
                if (image->time < lastTime) loopStart += lastTime + 1.0 / settings.framesPerSecond;
                lastTime = image->time;
                const auto due = start + std::chrono::duration<double>(loopStart + image->time);
                std::this_thread::sleep_until(
                    std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
            }
            // Decoding and sleeping are done before the lock is taken, so they do not hold up
            // Newest.
            const std::scoped_lock lock(mutex);
            newest = std::move(image);
            status = CameraStatus::Running;
        }
    }
};

DeviceCamera::DeviceCamera(std::string input, Settings settings) : reader(std::make_unique<Reader>()) {
    reader->input = std::move(input);
    reader->settings = settings;
    const bool isDevice = reader->input.starts_with("/dev/");
    if (isDevice && !std::filesystem::exists(reader->input)) {
        reader->status = CameraStatus::Absent;
        return;
    }
    try {
        reader->OpenInput();
    } catch (const std::exception& error) {
        Log::Warning("[Camera] {}: {}", reader->input, error.what());
        reader->status = isDevice ? CameraStatus::Absent : CameraStatus::Failed;
        return;
    }
    if (!settings.followGameTime) {
        // Started last, once OpenInput has filled in what Serve uses. The plain pointer holds
        // because the destructor joins the thread before the Reader goes.
        reader->thread =
            std::jthread([serving = reader.get()](const std::stop_token& stop) { serving->Serve(stop); });
    }
}

DeviceCamera::~DeviceCamera() {
    // Assigning an empty jthread asks the old one to stop and joins it. Serve looks for the
    // request between pictures, so this may wait for a read or a sleep to finish.
    reader->thread = {};
    reader->Close();
}

std::optional<CameraImage> DeviceCamera::Newest(std::uint64_t after, IVec2 size, double gameTime) {
    std::optional<CameraImage> image;
    if (reader->settings.followGameTime) {
        const std::scoped_lock lock(reader->mutex);
        // After a failure in this mode no more decoding is tried and no picture is given.
        if (reader->status == CameraStatus::Absent || reader->status == CameraStatus::Failed) return {};
        try {
            // Every picture that is due by now is read; the last of them is shown.
            while (true) {
                if (!reader->ahead) reader->ahead = reader->Decode();
                if (!reader->ahead) {
                    // An input that ends after giving pictures keeps its status and its last
                    // picture; one that never gave any has failed.
                    reader->status = reader->newest ? reader->status.load() : CameraStatus::Failed;
                    break;
                }
                // The first picture is taken whatever its time. At 30 pictures a second, a first
                // call at game time 0.11 reads those at 0, 0.033, 0.067 and 0.1, and the one at
                // 0.133 waits in `ahead`.
                if (reader->newest && reader->ahead->time > gameTime) break;
                reader->newest = std::move(reader->ahead);
                // A moved-from optional still counts as holding a value, so without this the next
                // round would not decode.
                reader->ahead.reset();
                reader->status = CameraStatus::Running;
            }
        } catch (const std::exception& error) {
            Log::Warning("[Camera] {}: {}", reader->input, error.what());
            reader->status = CameraStatus::Failed;
        }
        if (reader->newest && reader->newest->serial > after) image = reader->newest;
    } else {
        const std::scoped_lock lock(reader->mutex);
        if (reader->newest && reader->newest->serial > after) image = reader->newest;
    }
    // Only the caller's copy is resized, after the lock is released, so `newest` keeps its own
    // size for NativeSize. A size of 0 leaves the picture as it came.
    if (image && size.x > 0 && size.y > 0 &&
        (size.x != image->pixels.width || size.y != image->pixels.height)) {
        image->pixels = image->pixels.Resized(size.x, size.y);
    }
    return image;
}

CameraStatus DeviceCamera::Status() const {
    return reader->status;
}

// Taken from the newest picture, so it is 0 by 0 until one has been read, even if the input is
// open.
IVec2 DeviceCamera::NativeSize() const {
    const std::scoped_lock lock(reader->mutex);
    if (!reader->newest) return {0, 0};
    return {reader->newest->pixels.width, reader->newest->pixels.height};
}

std::string DeviceCamera::Name() const {
    return reader->input;
}

}  // namespace mibbo::platform
