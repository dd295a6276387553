#include "engine/video/video_stream.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/jobs.h"
#include "engine/video/demuxer.h"
#include "engine/video/track_decoder.h"

namespace mibbo {
namespace {

using ffmpeg::Owned;

constexpr std::size_t kMostWaitingPackets = 2000;
constexpr double kSoundAheadSeconds = 0.1;
/// A video that ends this much before its stated length was cut.
constexpr double kLengthSlackSeconds = 1;
constexpr double kTimestampSlackSeconds = 0.001;
constexpr std::int64_t kSoundSlackFrames = AudioDevice::kRateHz / 25;
constexpr std::int64_t kMostSoundFrames = AudioDevice::kRateHz * 60;

struct Ahead {
    double fetchSeconds;
    /// A picture is known to be the one to show only once a later one has come.
    std::size_t pictures;
};

Ahead AheadFor(VideoStream::Reading reading) {
    return reading == VideoStream::Reading::Film ? Ahead{12, 6} : Ahead{1, 2};
}

std::int64_t SoundFrameAt(double seconds) {
    return std::llround(seconds * AudioDevice::kRateHz);
}

/// All that was read since the start or since one seek. A seek swaps in a new one, so that whatever
/// the threads still add to the old one goes with it.
struct Stretch {
    struct Picture {
        double seconds;
        std::vector<std::uint8_t> pixels;
    };

    Stretch(double from, Ahead ahead)
        : ahead(ahead),
          fromSeconds(from),
          playheadSeconds(from),
          fetchedSeconds(from),
          firstSoundFrame(SoundFrameAt(from)) {}

    /// Gaps are filled with silence and overlaps dropped, so that the sound cannot drift.
    void AddSound(double seconds, const Samples& samples) {
        const std::int64_t end = firstSoundFrame + std::ssize(sound) / 2;
        std::int64_t gap = SoundFrameAt(seconds) - end;
        if (!sound.empty() && std::abs(gap) < kSoundSlackFrames) gap = 0;
        if (std::ssize(sound) / 2 + std::max<std::int64_t>(gap, 0) > kMostSoundFrames) return;
        if (gap > 0) sound.resize(sound.size() + std::size_t(gap) * 2);
        sound.insert(sound.end(),
                     samples.begin() + std::clamp<std::int64_t>(-gap * 2, 0, std::ssize(samples)),
                     samples.end());
    }

    void MovePlayhead(double seconds) {
        playheadSeconds = seconds;
        const auto passed =
            std::clamp<std::int64_t>(SoundFrameAt(seconds - 1) - firstSoundFrame, 0, std::ssize(sound) / 2);
        sound.erase(sound.begin(), sound.begin() + passed * 2);
        firstSoundFrame += passed;
    }

    bool WantsPackets() const {
        if (fetchedAll) return false;
        return packets.empty() || (fetchedSeconds < playheadSeconds + ahead.fetchSeconds &&
                                   packets.size() < kMostWaitingPackets);
    }

    /// A file may hold the sound of a moment well after its picture.
    bool WaitsForSound() const {
        return WantsPackets() &&
               firstSoundFrame + std::ssize(sound) / 2 < SoundFrameAt(playheadSeconds + kSoundAheadSeconds);
    }

    bool CanDecode() const {
        return !decodedAll && pictures.size() < ahead.pictures && (fetchedAll || !packets.empty());
    }

    const Ahead ahead;
    const double fromSeconds;
    double playheadSeconds;
    double fetchedSeconds;
    std::deque<Owned<AVPacket>> packets;
    std::deque<Picture> pictures;
    std::deque<std::int16_t> sound;
    std::int64_t firstSoundFrame;
    bool fetchedAll = false;
    bool decodedAll = false;
    bool shownAny = false;
    std::string error;
};

}  // namespace

class VideoStream::Pipeline final {
public:
    Pipeline(VideoOrigin origin, Reading reading) : reading(reading) {
        // Where frames wait for the video, a slow loading of FFmpeg must not use up their patience.
        if (Jobs::Patience().count() > 0) ffmpeg::Library();
        // The stretch is moved into the call, not kept in the closure, which the thread holds until it
        // ends: all that was read before the first seek would stay with it.
        fetcher = std::thread([this, origin = std::move(origin), first = stretch]() mutable {
            Fetch(origin, std::move(first));
        });
    }

    ~Pipeline() {
        Change([&] { cancelled = true; });
        fetcher.join();
        if (painter.joinable()) painter.join();
    }

    template <class Action>
    void Change(Action action) {
        const std::scoped_lock lock(mutex);
        action();
        changed.notify_all();
    }

    // The mutex guards these and every stretch.
    std::mutex mutex;
    std::condition_variable changed;
    const Reading reading;
    std::shared_ptr<Stretch> stretch = std::make_shared<Stretch>(0, AheadFor(reading));
    VideoInfo info;
    std::string fatalError;

private:
    /// The current stretch once it has work of that kind; null when cancelled.
    std::shared_ptr<Stretch> WaitFor(bool (Stretch::*hasWork)() const) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return cancelled || (*stretch.*hasWork)(); });
        return cancelled ? nullptr : stretch;
    }

    void Fetch(const VideoOrigin& origin, std::shared_ptr<Stretch> last) try {
        Demuxer demuxer(origin, cancelled);
        std::optional<TrackDecoder> sound;
        if (demuxer.Sound() && reading == Reading::Film)
            sound.emplace(*demuxer.Sound(), demuxer.StartSeconds());
        Change([&] {
            info = demuxer.Info();
            info.hasSound = sound.has_value();
            if (reading == Reading::Stills) {
                // A still is shown small, in a timeline's preview: at half the size, in a quarter of the
                // bytes, it is still sharp on the largest screen.
                info.width = std::max(1, info.width / 2);
                info.height = std::max(1, info.height / 2);
            }
        });
        painter =
            std::thread(&Pipeline::Paint, this, TrackDecoder(demuxer.Pictures(), demuxer.StartSeconds()));

        while (const std::shared_ptr<Stretch> now = WaitFor(&Stretch::WantsPackets)) {
            try {
                if (std::exchange(last, now) != now) {
                    if (sound) sound->Reset();
                    demuxer.Seek(now->fromSeconds);
                }
                FetchPacket(demuxer, sound, *now);
            } catch (const std::exception& error) {
                Change([&] {
                    now->error = error.what();
                    now->fetchedAll = true;
                });
            }
        }
    } catch (const std::exception& error) {
        Change([&] { fatalError = error.what(); });
    }

    void FetchPacket(Demuxer& demuxer, std::optional<TrackDecoder>& sound, Stretch& into) {
        Owned<AVPacket> packet = demuxer.Read();
        if (!packet) {
            if (std::isfinite(info.lengthSeconds) &&
                into.fetchedSeconds < info.lengthSeconds - kLengthSlackSeconds)
                throw std::runtime_error("the video ends before its time");
            Change([&] { into.fetchedAll = true; });
        } else if (packet->stream_index == demuxer.Pictures().index) {
            const double end = double(packet->pts + packet->duration) * av_q2d(demuxer.Pictures().time_base);
            Change([&] {
                into.fetchedSeconds = std::max(into.fetchedSeconds, end - demuxer.StartSeconds());
                into.packets.push_back(std::move(packet));
            });
        } else if (sound && packet->stream_index == demuxer.Sound()->index) {
            for (const Owned<AVFrame>& frame : sound->Decode(packet.get())) {
                const Samples samples = sound->ToStereo(*frame);
                const double seconds = sound->SecondsOf(frame->best_effort_timestamp);
                Change([&] {
                    into.AddSound(seconds, samples);
                    into.fetchedSeconds = std::max(into.fetchedSeconds, seconds);
                });
            }
        }
    }

    void Paint(TrackDecoder decoder) try {
        std::shared_ptr<Stretch> last;
        // After a seek, the latest picture that is not after the goal. Earlier ones are not converted.
        Owned<AVFrame> atGoal;
        while (const std::shared_ptr<Stretch> now = WaitFor(&Stretch::CanDecode)) {
            if (std::exchange(last, now) != now) {
                decoder.Reset();
                atGoal.reset();
            }
            const auto deliver = [&](const Owned<AVFrame>& frame) {
                Stretch::Picture picture{decoder.SecondsOf(frame->best_effort_timestamp),
                                         decoder.ToRgba(*frame, info.width, info.height)};
                Change([&] { now->pictures.push_back(std::move(picture)); });
            };
            const Owned<AVPacket> packet = TakePacket(*now);
            for (Owned<AVFrame>& frame : decoder.Decode(packet.get())) {
                if (decoder.SecondsOf(frame->best_effort_timestamp) <=
                    now->fromSeconds + kTimestampSlackSeconds) {
                    atGoal = std::move(frame);
                    continue;
                }
                if (atGoal) deliver(std::exchange(atGoal, nullptr));
                deliver(frame);
            }
            if (packet) continue;
            if (atGoal) deliver(std::exchange(atGoal, nullptr));
            Change([&] { now->decodedAll = true; });
        }
    } catch (const std::exception& error) {
        Change([&] { fatalError = error.what(); });
    }

    /// Null after the last.
    Owned<AVPacket> TakePacket(Stretch& from) {
        Owned<AVPacket> packet;
        Change([&] {
            if (from.packets.empty()) return;
            packet = std::move(from.packets.front());
            from.packets.pop_front();
        });
        return packet;
    }

    std::atomic<bool> cancelled = false;
    std::thread fetcher;
    std::thread painter;
};

VideoStream::VideoStream(VideoOrigin origin, Reading reading)
    : pipeline(std::make_unique<Pipeline>(std::move(origin), reading)) {}

VideoStream::~VideoStream() = default;

VideoStream::Progress VideoStream::Advance(double seconds, std::chrono::milliseconds patience) {
    std::unique_lock lock(pipeline->mutex);
    Stretch& stretch = *pipeline->stretch;
    stretch.MovePlayhead(seconds);
    pipeline->changed.notify_all();
    Progress progress;
    // Only the arrival of a later picture tells that the one in hand is the right one.
    const auto settled = [&] {
        auto& pictures = stretch.pictures;
        while (!pictures.empty() &&
               (!stretch.shownAny || pictures[0].seconds <= seconds + kTimestampSlackSeconds)) {
            progress.picture = std::move(pictures[0].pixels);
            pictures.pop_front();
            stretch.shownAny = true;
            pipeline->changed.notify_all();
        }
        if (!pipeline->fatalError.empty()) return true;
        if (pipeline->info.hasSound && stretch.WaitsForSound()) return false;
        return !pictures.empty() || stretch.decodedAll;
    };
    if (!pipeline->changed.wait_for(lock, patience, settled)) return progress;

    progress.supply = Supply::Ready;
    if (!stretch.pictures.empty()) return progress;
    if (!stretch.shownAny && stretch.error.empty()) stretch.error = "the video has no picture to show";
    if (!pipeline->fatalError.empty() || !stretch.error.empty())
        progress.supply = Supply::Failed;
    else if (seconds + kTimestampSlackSeconds >= stretch.fetchedSeconds)
        progress.supply = Supply::Ended;
    return progress;
}

void VideoStream::Seek(double seconds) {
    pipeline->Change(
        [&] { pipeline->stretch = std::make_shared<Stretch>(seconds, AheadFor(pipeline->reading)); });
}

VideoInfo VideoStream::Info() const {
    const std::scoped_lock lock(pipeline->mutex);
    return pipeline->info;
}

std::string VideoStream::Error() const {
    const std::scoped_lock lock(pipeline->mutex);
    return pipeline->fatalError.empty() ? pipeline->stretch->error : pipeline->fatalError;
}

double VideoStream::FetchedUntilSeconds() const {
    const std::scoped_lock lock(pipeline->mutex);
    return pipeline->stretch->fetchedSeconds;
}

Samples VideoStream::ReadSound(std::int64_t firstFrame, int frames) const {
    const std::scoped_lock lock(pipeline->mutex);
    const Stretch& stretch = *pipeline->stretch;
    const auto at = [&](std::int64_t frame) {
        return stretch.sound.begin() +
               std::clamp<std::int64_t>((frame - stretch.firstSoundFrame) * 2, 0, std::ssize(stretch.sound));
    };
    return {at(firstFrame), at(firstFrame + frames)};
}

}  // namespace mibbo
