#pragma once

#include "framework/singletons/persistent_singleton.h"
#include "framework/sound/pooled_player.h"

namespace mibbo::framework {

/// A lighter player beside OrvSoundManager, with a pool and music of its own, no tables, and fades.
class SoundPlayer final : public PersistentSingleton<SoundPlayer>, public PooledPlayer {
public:
    PlayingSound Play(const Asset<Sound>& playClip, float volume = 1) {
        return Begin(playClip, false, volume);
    }
    PlayingSound Play(const Asset<Sound>& playClip, bool loop, float volume) {
        return Begin(playClip, loop, volume);
    }
    /// Plays through the effects group, after setting that group to `mixerDb` for everyone.
    PlayingSound PlayWithMixer(const Asset<Sound>& playClip, float mixerDb, float volume = 1);
    Routine PlayAsync(Asset<Sound> playClip, float volume = 1);
    Routine PlayAsync(PlayingSound asyncSource);

    void StopAll() const;
    /// Stops every clip whose name contains this text, the music too.
    void StopSFX(std::string_view SFXName) const;

    /// The clip stays, so that ResumeBGM starts it again.
    void StopBGM() const;
    /// Replaces a running fade.
    void FadeBGM(float startVolume, float endVolume, float seconds);
    Ref<AudioSource> bgmAudioSource() const { return m_bgmAudioSource.Source(); }

    /// Ignores a group that the mixer lacks.
    void SetMixerGroupVolume(std::string_view groupName, float decibels) override;

private:
    void OnCreate() override { SetUp(*this); }
    Routine CorFadeBGM(Ref<AudioSource> music, float startVolume, float endVolume, float seconds);

    RoutineHandle fadeRoutine;
};

}  // namespace mibbo::framework
