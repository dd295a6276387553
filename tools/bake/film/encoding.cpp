/*
 * Builds ffmpeg command lines for the steps of a film and runs them in the working folder.
 * Pictures are encoded once without sound and each sound track is mixed by itself; the two Join
 * functions then only repackage those finished files, so they need both to exist already. The
 * steps share nothing but files in that folder.
 */
#include "bake/film/encoding.h"

#include <fmt/format.h>

#include <sstream>

#include "bake/process.h"

namespace mibbo::bake {
namespace {

// Serves as both the keyframe distance and the target length of a stream segment. Copied video can
// be cut only at keyframes, so the two must agree: 2 s at 30 frames puts one at frames 0, 60, 120
// and so on.
constexpr int kSegmentSeconds = 2;

/// No argument here holds a space: the file names are our own.
std::vector<std::string> Command(const std::string& arguments, const std::string& output) {
    // Bitexact leaves out data that varies by build or time, such as the encoder's version.
    std::istringstream words(fmt::format(
        "ffmpeg -nostdin -v error -y {} -fflags +bitexact -flags +bitexact {}", arguments, output));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

}  // namespace

void EncodePictures(const std::filesystem::path& folder, const std::string& output, IVec2 size,
                    int frameCount, const std::function<Bitmap(int frame)>& drawFrame) {
    // The number of threads is fixed because it shapes the encoder's output.
    const std::string arguments = fmt::format(
        "-f rawvideo -pix_fmt rgba -s {0}x{1} -framerate {2} -i pipe:0 -c:v libx264 -preset veryfast -tune "
        "animation "
        "-crf 22 -threads 4 -g {3} -keyint_min {3} -sc_threshold 0 -pix_fmt yuv420p -colorspace smpte170m",
        size.x, size.y, kFilmFramesPerSecond, kSegmentSeconds * kFilmFramesPerSecond);
    int frame = 0;
    // Lives outside the callback because the returned span points into its pixels, which must last
    // until the next call.
    Bitmap bitmap;
    RunProgram(Command(arguments, output), folder, [&]() -> std::span<const std::byte> {
        // The empty span marks the end of the input.
        if (frame == frameCount) return {};
        bitmap = drawFrame(frame++);
        return std::as_bytes(std::span(bitmap.pixels));
    });
}

void MixSoundTrack(const std::filesystem::path& folder, const std::string& output,
                   const std::vector<SoundEvent>& events, float seconds) {
    constexpr float kFadeSeconds = 0.4f;
    // Input 0 is silence of the film's length. It sets the length of the mix through
    // `duration=first`, which also ends looping music, and gives amix an input when there are no
    // events.
    std::string inputs = fmt::format("-f lavfi -t {} -i anullsrc=r=44100:cl=stereo", seconds);
    std::string filters;
    std::string tracks = "[0]";
    for (int index = 1; const SoundEvent& event : events) {
        inputs += fmt::format(" {} -i {}", event.loops ? "-stream_loop -1" : "", event.file);
        // The filter text may hold no space, or Command would split it. adelay takes milliseconds,
        // so an event at 1.5 s gets 1500.
        filters += fmt::format("[{0}]aformat=r=44100:cl=stereo,volume={1},adelay={2}:all=1[s{0}];", index,
                               event.volume, std::lround(event.atSeconds * 1000));
        tracks += fmt::format("[s{}]", index++);
    }
    // `normalize=0` stops amix from turning every sound down as inputs are added; the limiter
    // catches the peaks instead. A 10 s film starts its fade at 9.6 s, and one shorter than the
    // fade starts it at 0.
    const std::string arguments = fmt::format(
        "{} -filter_complex {}{}amix=inputs={}:duration=first:normalize=0,alimiter=limit=0.9:level=0,"
        "afade=t=out:st={}:d={} -t {} -c:a aac -aac_coder fast -b:a 128k",
        inputs, filters, tracks, events.size() + 1, std::max(seconds - kFadeSeconds, 0.f), kFadeSeconds,
        seconds);
    RunProgram(Command(arguments, output), folder);
}

void JoinAsClip(const std::filesystem::path& folder, const std::string& pictures,
                const std::string& soundTrack, const std::string& output) {
    RunProgram(Command(fmt::format("-i {} -i {} -c copy -movflags +faststart", pictures, soundTrack), output),
               folder);
}

// Not fragmented MP4: after a seek in that, FFmpeg 5.1 yields no more frames.
void JoinAsStream(const std::filesystem::path& folder, const std::string& pictures,
                  const std::string& soundTrack, const std::string& output) {
    std::filesystem::create_directory(folder / output);
    const std::string arguments = fmt::format(
        "-i {} -i {} -c copy -f hls -hls_time {} -hls_playlist_type vod -hls_segment_type mpegts "
        "-hls_segment_filename {}/segment_%03d.ts",
        pictures, soundTrack, kSegmentSeconds, output);
    RunProgram(Command(arguments, output + "/index.m3u8"), folder);
}

}  // namespace mibbo::bake
