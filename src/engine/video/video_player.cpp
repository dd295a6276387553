/*
 * Each frame has two steps: `Advance` asks the stream for the picture at the next moment and
 * raises the events, and `Sing` later queues sound to match the position that `Advance` left in
 * `seconds`. Calls such as `Play` and `Seek` mostly set flags, which the next `Advance` acts on.
 * `seconds` moves only when the stream can supply the moment asked for, so a stall holds the film
 * in place. `Stop` and `Fail` clear this state, so the next `Prepare` starts afresh.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/trace.h"
#include "engine/net/network.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

using Supply = VideoStream::Supply;

constexpr double kFrameSeconds = 1.0 / Time::kFramesPerSecond;
constexpr float kNoticeableStallSeconds = 0.3f;
constexpr float kGiveUpSeconds = 10;
constexpr double kSoundQueueSeconds = 0.5;
constexpr double kMostSoundDriftSeconds = 0.07;

RunningSet<VideoPlayer> players;

}  // namespace

struct VideoPlayerLoop {
    static void Advance() {
        players.ForEach([](VideoPlayer& player) { player.Advance(); });
    }
    static void Sing() {
        for (VideoPlayer* player : players.Members()) player->Sing();
    }
};

const FrameHook kAdvanceVideos{Phase::Deliver, VideoPlayerLoop::Advance, 100};
const FrameHook kSing{Phase::EndOfFrame, VideoPlayerLoop::Sing, 100};

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields("clip", &VideoPlayer::clip);
    fields("stills", &VideoPlayer::stills);
    fields("volume", &VideoPlayer::volume);
    fields("mute", &VideoPlayer::mute);
    fields.Call("Play", &VideoPlayer::Play);
    fields.Call("Pause", &VideoPlayer::Pause);
    fields.Call("Stop", &VideoPlayer::Stop);
}

MIBBO_REGISTER(VideoPlayer);

void VideoPlayer::SetClip(Asset<VideoClip> newClip) {
    // `SetUrl` sets `clip` to null, so the new clip can only be stored after it.
    SetUrl({});
    clip = std::move(newClip);
}

void VideoPlayer::SetUrl(std::string newUrl, NamedValues newHeaders) {
    Stop();
    clip = nullptr;
    url = std::move(newUrl);
    headers = std::move(newHeaders);
}

void VideoPlayer::Prepare() {
    if (stream) return;
    error.clear();
    VideoOrigin origin{nullptr, url, headers};
    // The pointer shares ownership of the whole clip but points at its bytes, so they outlive the
    // player's own hold on the clip while a job is still closing the stream.
    if (clip) origin.bytes = {clip.Shared(), &clip->bytes};
    stream = std::make_shared<VideoStream>(
        std::move(origin), stills ? VideoStream::Reading::Stills : VideoStream::Reading::Film);
}

void VideoPlayer::Play() {
    Prepare();
    if (ended) Seek(0);
    wantsToPlay = true;
}

void VideoPlayer::Stop() {
    // Closing waits for the stream's threads, which may be waiting for the network.
    if (stream) Jobs::Start([closing = std::move(stream)]() mutable { closing.reset(); }, [] {});
    info.reset();
    channel.reset();
    error.clear();
    seconds = starvedSeconds = 0;
    wantsToPlay = started = buffering = seeking = ended = false;
}

void VideoPlayer::Seek(double toSeconds) {
    // A live stream has an infinite length and cannot be sought.
    if (!info || !std::isfinite(Length())) return;
    seconds = std::clamp(toSeconds, 0.0, Length());
    stream->Seek(seconds);
    // What is queued belongs to the old position. `Sing` opens a new channel at the new one.
    channel.reset();
    starvedSeconds = 0;
    seeking = true;
    ended = false;
}

double VideoPlayer::BufferedUntil() const {
    return info ? std::min(stream->FetchedUntilSeconds(), Length()) : 0;
}

void VideoPlayer::OnEnable() {
    players.Add(this);
}

void VideoPlayer::OnDisable() {
    players.Remove(this);
    Stop();
}

void VideoPlayer::Advance() {
    if (!stream || ended || Audio::IsPaused()) return;
    const bool moves = IsPlaying() && !seeking;
    // A paused video needs nothing more, but one without its first picture, or with a seek under
    // way, goes on even when paused.
    if (info && !moves && !seeking) return;
    if (!clip && !Network::IsSwitchedOn()) return Fail("the network is off");

    const double goal = seconds + (moves ? kFrameSeconds : 0);
    // One wait for each stall: a stream that never answers must not make every frame slow.
    const auto patience = starvedSeconds > 0 ? std::chrono::milliseconds(0) : Jobs::Patience();
    const VideoStream::Progress progress = stream->Advance(goal, patience);
    if (progress.supply == Supply::Failed) return Fail(stream->Error());

    std::vector<VideoEvent> events;
    if (!progress.picture.empty()) {
        // `Show` takes the texture's size from `info`, so this comes first.
        if (!info) {
            info = stream->Info();
            events.push_back(VideoEvent::Prepared);
        }
        Show(progress.picture);
    }
    if (progress.supply != Supply::Starved) {
        seconds = goal;
        starvedSeconds = 0;
        // Both events can come in one frame, since a seek during a stall leaves `buffering` set.
        if (std::exchange(buffering, false)) events.push_back(VideoEvent::FinishedBuffering);
        if (std::exchange(seeking, false)) events.push_back(VideoEvent::FinishedSeeking);
    } else if (events.empty()) {
        // The first picture can arrive while the supply is still starved. `Prepared` is then
        // waiting to be raised, and the frame does not count as a stall.
        return Starve();
    }
    if (IsPlaying() && !std::exchange(started, true)) {
        // The query is left out: "film.mp4?x=1" is recorded as "film.mp4". Without a '?', `find`
        // gives `npos` and the whole address stays.
        Trace::Record("video", clip ? clip->key : url.substr(0, url.find('?')));
        events.push_back(VideoEvent::Started);
    }
    // A seek to the very end first finishes seeking; the end is told on the next frame that plays.
    if (progress.supply == Supply::Ended && moves) {
        if (std::isfinite(Length())) seconds = Length();
        ended = true;
        wantsToPlay = false;
        events.push_back(VideoEvent::Ended);
    }

    // A listener may move on to another video, which these events are not about.
    const std::weak_ptr<VideoStream> subject = stream;
    // The weak pointer leaves the closing to the job in `Stop`. After a `Stop` both sides may be
    // null, hence the first test.
    for (const VideoEvent event : events) {
        if (stream && stream == subject.lock()) onEvent.Emit(event);
    }
}

void VideoPlayer::Starve() {
    starvedSeconds += Time::UnscaledDelta();
    if (starvedSeconds >= kGiveUpSeconds) return Fail("the video does not arrive");
    if (starvedSeconds >= kNoticeableStallSeconds && !std::exchange(buffering, true))
        onEvent.Emit(VideoEvent::StartedBuffering);
}

void VideoPlayer::Show(const std::vector<std::uint8_t>& picture) {
    if (!texture || texture->Width() != info->width || texture->Height() != info->height)
        texture = Texture::Create(info->width, info->height, TextureFormat::Opaque);
    std::ranges::copy(picture, texture->EditPixels().begin());
}

void VideoPlayer::Fail(std::string reason) {
    // `Stop` clears `error`, so the reason is stored after it. The event goes last, when a
    // listener can already open another video.
    Stop();
    error = std::move(reason);
    Log::Warning("[Video] {}", error);
    onEvent.Emit(VideoEvent::Failed);
}

void VideoPlayer::Sing() {
    constexpr double kRateHz = AudioDevice::kRateHz;
    if (!IsPlaying() || seeking || Audio::IsPaused() || !AudioDevice::IsOpen()) return channel.reset();

    // The device has a clock of its own, and goes on while the picture stalls.
    if (channel) {
        // If the next sound to queue lies at 5.0 seconds and 0.4 are still queued, 4.6 is being
        // heard. With the picture at 4.5 the drift of 0.1 is over the limit, and the channel
        // starts again at 4.5.
        const double heardSeconds = double(nextSoundFrame) / kRateHz - channel->QueuedSeconds();
        if (std::abs(heardSeconds - seconds) > kMostSoundDriftSeconds) channel.reset();
    }
    if (!channel) {
        // A running channel may play on into a stall, but a new one waits for the picture.
        if (starvedSeconds > 0) return;
        channel.emplace(AudioDevice::kRateHz);
        nextSoundFrame = std::llround(seconds * kRateHz);
    }
    channel->SetGain(mute ? 0 : std::clamp(volume, 0.f, 1.f) * (group ? group->Gain() : 1));
    if (channel->QueuedSeconds() >= kSoundQueueSeconds) return;
    const Samples samples = stream->ReadSound(nextSoundFrame, int(kSoundQueueSeconds * kRateHz));
    channel->Queue(samples);
    // Two samples make one stereo frame. An empty answer moves nothing, so the same place is asked
    // for again.
    nextSoundFrame += std::ssize(samples) / 2;
}

}  // namespace mibbo
