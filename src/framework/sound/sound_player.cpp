/*
 * Adds coroutine playback, stopping by name and music fades to the shared pool player. OnCreate
 * runs SetUp, which the other methods rely on for the pool and mixer. A fade and PlayBGM write the
 * volume of the same music source.
 */
#include "framework/sound/sound_player.h"

#include "framework/sound/sound_setting.h"

namespace mibbo::framework {

PlayingSound SoundPlayer::PlayWithMixer(const Asset<Sound>& playClip, float mixerDb, float volume) {
    // Without a clip nothing is emitted, so a call that plays nothing leaves the group's volume
    // alone.
    if (playClip) SoundSetting::onChangeSFXVol().Emit(mixerDb);
    return Begin(playClip, false, volume, m_audioMixer ? m_audioMixer->Group(SFX_GROUP) : nullptr);
}

// The clip is taken by value so that the coroutine holds its own handle while it is suspended.
Routine SoundPlayer::PlayAsync(Asset<Sound> playClip, float volume) {
    co_await Play(playClip, volume);
}

Routine SoundPlayer::PlayAsync(PlayingSound asyncSource) {
    co_await asyncSource;
}

void SoundPlayer::StopAll() const {
    StopSFX("");
}

void SoundPlayer::StopSFX(std::string_view SFXName) const {
    StopWhere([&](AudioSource& source) {
        return source.Clip() && source.Clip()->Name().find(SFXName) != std::string::npos;
    });
}

void SoundPlayer::StopBGM() const {
    if (m_bgmAudioSource) m_bgmAudioSource->Stop();
}

void SoundPlayer::FadeBGM(float startVolume, float endVolume, float seconds) {
    // The old fade must end first, or two routines would write the volume in each frame.
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(CorFadeBGM(MusicSource(), startVolume, endVolume, seconds));
}

Routine SoundPlayer::CorFadeBGM(Ref<AudioSource> music, float startVolume, float endVolume, float seconds) {
    // With zero seconds the body never runs, so the division is never by zero and the volume stays
    // untouched.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        music->volume = Lerp(startVolume, endVolume, elapsed / seconds);
        co_await NextFrame{};
    }
}

void SoundPlayer::SetMixerGroupVolume(std::string_view groupName, float decibels) {
    ApplyGroupVolume(groupName, decibels);
}

}  // namespace mibbo::framework
