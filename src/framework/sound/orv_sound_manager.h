#pragma once

#include "framework/sound/loc_sound_data.h"
#include "framework/sound/pooled_player.h"
#include "framework/sound/sound_data.h"

namespace mibbo::framework {

/// The app's sound player. The first scene carries it, and it lasts for the run.
///
/// Each Play answers with an absent sound when there is nothing to play; an index outside its table throws
/// std::out_of_range. A name that its table lacks is missing content, and so a fault.
class OrvSoundManager final : public Component, public PooledPlayer {
public:
    static void Describe(Fields<OrvSoundManager>& fields);
    static Ref<OrvSoundManager> Instance();

    /// They stay until the next call, across scenes too.
    void SetCurrentSoundData(Asset<SoundData> soundData = {}, Asset<LocSoundData> locSoundData = {});

    PlayingSound PlaySound(const Asset<Sound>& playClip, float volume = 1);
    PlayingSound PlaySound(std::string_view clipPath, float volume = 1);
    PlayingSound PlayCommonSound(std::string_view clipName, float volume = 1);
    PlayingSound PlayCurrentSceneSound(std::string_view clipName, float volume = 1);
    PlayingSound PlayCurrentSceneSound(int clipIndex, float volume = 1);
    PlayingSound PlayCurrentSceneLocSound(int clipIndex, float volume = 1);
    PlayingSound PlayRewardLocSound(int clipIndex, float volume = 1);

    // These end when their own sound has finished, stopped or paused.
    Routine PlaySoundAsync(Asset<Sound> playClip, float volume = 1);
    Routine PlaySoundAsync(std::string clipPath, float volume = 1);
    Routine PlaySoundAsync(PlayingSound asyncSource);

    /// Stops the first source on which this clip plays, and no other.
    void StopSound(const Asset<Sound>& stopClip) const;
    void StopAllSound() const;
    void StopAllSoundWithOutBGM() const;

    using PooledPlayer::PlayBGM;
    void PlayBGM(std::string_view clipPath, float volume = 1);
    void StopBGM() const { m_bgmAudioSource.Stop(); }
    /// Empty when there is no music.
    std::string GetNameBGM() const;
    Ref<AudioSource> GetBGMAudioSource() const { return m_bgmAudioSource.Source(); }

    /// Throws std::out_of_range for a group that the mixer lacks.
    void SetMixerGroupVolume(std::string_view groupName, float decibels) override;

private:
    void OnCreate() override;
    PlayingSound PlayNamed(const Asset<SoundData>& table, std::string_view tableName,
                           std::string_view clipName, float volume);
    PlayingSound PlayLine(const Asset<LocSoundData>& table, int clipIndex, float volume);

    Asset<SoundData> m_commonSoundData;
    Asset<LocSoundData> m_rewardLocSoundData;
    Asset<SoundData> m_currentSoundData;
    Asset<LocSoundData> m_locSoundData;
};

}  // namespace mibbo::framework
