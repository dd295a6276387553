#pragma once

#include <functional>

#include "framework/sound/audio_source_container.h"

namespace mibbo::framework {

/// What the two sound players share: a pool, one music source that is never lent, and the mixer's volumes.
/// Pooled sources bypass the mixer. Volumes of sounds are factors from 0 to 1.
class PooledPlayer {
public:
    static constexpr std::string_view MASTER_GROUP = "Master";
    static constexpr std::string_view BGM_GROUP = "BGM";
    static constexpr std::string_view SFX_GROUP = "SFX";

    void Stop(const PlayingSound& sound) const { sound.Stop(); }
    void Pause(const PlayingSound& sound) const { sound.Pause(); }
    /// The music too.
    void PauseAll() const;

    /// From the beginning, even if that clip is playing.
    void PlayBGM(const Asset<Sound>& playClip, float volume = 1);
    void PauseBGM() const { m_bgmAudioSource.Pause(); }
    void ResumeBGM() const;

    void OnChangeMasterVol(float decibels) { SetMixerGroupVolume(MASTER_GROUP, decibels); }
    void OnChangeBGMVol(float decibels) { SetMixerGroupVolume(BGM_GROUP, decibels); }
    void OnChangeSFXVol(float decibels) { SetMixerGroupVolume(SFX_GROUP, decibels); }
    virtual void SetMixerGroupVolume(std::string_view groupName, float decibels) = 0;

protected:
    ~PooledPlayer() = default;

    void SetUp(Component& owner);
    /// Absent without a clip or a pool.
    PlayingSound Begin(const Asset<Sound>& clip, bool loop, float volume, const Ref<MixerGroup>& group = {});
    /// Takes it from the pool when there is none yet.
    AudioSource& MusicSource();
    std::vector<PlayingSound> BusySounds() const;
    void StopWhere(const std::function<bool(AudioSource&)>& test) const;
    /// False for a group that the mixer lacks.
    bool ApplyGroupVolume(std::string_view groupName, float decibels) const;

    Ref<Mixer> m_audioMixer;
    Ref<AudioSourceContainer> m_audioSourceContainer;
    PlayingSound m_bgmAudioSource;
};

}  // namespace mibbo::framework
