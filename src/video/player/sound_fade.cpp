/*
 * Ramps the player's volume over a quarter of a second: Play and Pause choose the direction and
 * restart the clock, and Update, which has to run each frame, moves the sound and carries out the
 * delayed pause.
 */
#include "video/player/sound_fade.h"

namespace mibbo::video {

void SoundFade::Describe(Fields<SoundFade>& fields) {
    fields("_useAudioFading", &SoundFade::_useAudioFading);
}

void SoundFade::Play(VideoPlayer& player) {
    _isAudioFadingUpToPlay = true;
    _audioFadeTime = _useAudioFading ? 0 : AudioFadeDuration;
    player.Play();
}

void SoundFade::Pause(VideoPlayer& player) {
    _isAudioFadingUpToPlay = false;
    _audioFadeTime = 0;
    if (!_useAudioFading || !player.Info().hasSound) player.Pause();
}

void SoundFade::Update(VideoPlayer& player) {
    // The clock stands still until the film really plays, so waiting for data does not use up the
    // swell.
    if (player.IsPlaying())
        _audioFadeTime = std::min(_audioFadeTime + Time::UnscaledDelta(), AudioFadeDuration);
    const float progress = _audioFadeTime / AudioFadeDuration;
    // At 0.1 seconds into a pause progress is 0.4, so a viewer's volume of 0.5 gives 0.6 * 0.5 =
    // 0.3.
    player.volume = (_isAudioFadingUpToPlay ? progress : 1 - progress) * _audioVolume;
    if (!_isAudioFadingUpToPlay && progress >= 1) player.Pause();
}

}  // namespace mibbo::video
