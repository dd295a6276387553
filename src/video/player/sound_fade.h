#pragma once

#include "engine/video/video_player.h"

namespace mibbo::video {

/// Plays and pauses a film so that its sound swells and dies away. It owns the player's volume.
class SoundFade final {
public:
    static constexpr float AudioFadeDuration = 0.25f;

    static void Describe(Fields<SoundFade>& fields);

    /// Playing, and not on the way to a pause.
    bool IsPlaying(const VideoPlayer& player) const { return player.IsPlaying() && _isAudioFadingUpToPlay; }
    void Play(VideoPlayer& player);
    /// The pause comes at the end of the fade.
    void Pause(VideoPlayer& player);
    void Update(VideoPlayer& player);

    /// The viewer's choice, from 0 to 1, which no fade and no new film changes.
    float _audioVolume = 1;

private:
    bool _useAudioFading = true;
    bool _isAudioFadingUpToPlay = true;
    float _audioFadeTime = 0;
};

}  // namespace mibbo::video
