// Plays a packaged clip or an http(s) stream into a texture, with its sound.
//
// Its time advances on unscaled game time, with or without a window or a sound device, and waits
// while there is no picture to show. Where frames wait for jobs, as under the driver, they wait for
// the video too, so that runs repeat. No call blocks or throws: what goes wrong ends in a `Failed`
// event. Events are raised at the start of a frame, never inside a call. Disabling it closes the video.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/enum_names.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_stream.h"

namespace mibbo {

enum class VideoEvent {
    Prepared,  ///< The first picture is in the texture, and `Info` is known.
    Started,
    StartedBuffering,  ///< It has had nothing to show for a noticeable time.
    FinishedBuffering,
    FinishedSeeking,
    Ended,
    Failed,  ///< The video is closed, and `Error` says why.
};
MIBBO_ENUM(VideoEvent, Prepared, Started, StartedBuffering, FinishedBuffering, FinishedSeeking, Ended,
           Failed);

class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    // Each of these closes the present video. The new one opens at `Prepare` or `Play`.
    void SetClip(Asset<VideoClip> newClip);
    /// An HLS playlist or an MP4 file. The headers go with every request for this address alone.
    void SetUrl(std::string newUrl, NamedValues newHeaders = {});

    /// Opens the video, if it is not open, and stops at its first picture.
    void Prepare();
    /// Prepares first if need be. After the end, it plays from the start.
    void Play();
    void Pause() { wantsToPlay = false; }
    /// Closes the video. The texture keeps the last picture.
    void Stop();
    /// Clamped to the video. Nothing until it is prepared.
    void Seek(double toSeconds);

    bool IsPrepared() const { return info.has_value(); }
    /// Prepared, and neither paused nor at the end. Buffering counts as playing.
    bool IsPlaying() const { return IsPrepared() && wantsToPlay; }
    bool IsPaused() const { return IsPrepared() && !wantsToPlay && !ended; }
    bool IsBuffering() const { return buffering; }
    bool IsSeeking() const { return seeking; }
    bool HasEnded() const { return ended; }
    /// Empty unless the last video failed.
    const std::string& Error() const { return error; }

    /// All zero until it is prepared.
    VideoInfo Info() const { return info.value_or(VideoInfo{}); }
    double Length() const { return Info().lengthSeconds; }
    double Position() const { return std::min(seconds, Length()); }
    /// What lies between `Position` and this has been fetched.
    double BufferedUntil() const;
    /// Null before the first picture. It may be another texture after each `Prepared`.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

    /// For single pictures sought one at a time, as a timeline's preview: it reads no sound, keeps little
    /// ready past the picture on show, and shows it at half the size. Read as the video opens.
    bool stills = false;
    float volume = 1;  ///< A factor from 0 to 1.
    bool mute = false;
    Ref<MixerGroup> group;
    Signal<VideoEvent> onEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct VideoPlayerLoop;

    void Advance();
    void Starve();
    void Show(const std::vector<std::uint8_t>& picture);
    void Fail(std::string reason);
    void Sing();

    Asset<VideoClip> clip;
    std::string url;
    NamedValues headers;

    std::shared_ptr<VideoStream> stream;
    std::optional<VideoInfo> info;
    std::shared_ptr<Texture> texture;
    std::string error;
    double seconds = 0;
    float starvedSeconds = 0;
    bool wantsToPlay = false;
    bool started = false;
    bool buffering = false;
    bool seeking = false;
    bool ended = false;

    std::optional<AudioChannel> channel;
    std::int64_t nextSoundFrame = 0;
};

}  // namespace mibbo
