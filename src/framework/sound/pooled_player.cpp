/*
 * Plays clips on audio sources borrowed from a pool and keeps one reserved source for music. SetUp
 * has to run first: it loads the mixer, creates the pool and connects the volume signals, whose
 * handlers end in the derived class's SetMixerGroupVolume. Operations on many sounds work on a
 * fresh list from BusySounds.
 */
#include "framework/sound/pooled_player.h"

#include "framework/sound/sound_setting.h"

namespace mibbo::framework {
namespace {

// Loop and volume are written on each start, so a reused source does not keep those of its last
// sound.
void Start(AudioSource& source, const Asset<Sound>& clip, bool loop, float volume) {
    source.Stop();
    source.SetClip(clip);
    source.loop = loop;
    source.volume = volume;
    source.Play();
}

}  // namespace

void PooledPlayer::SetUp(Component& owner) {
    m_audioMixer = Mixer::Load("Common/SoundMixer");
    // An existing pool is kept, because m_bgmAudioSource is taken from it.
    if (!m_audioSourceContainer) {
        m_audioSourceContainer =
            SceneObject::Create("AudioSourceContainer", &owner.Object()).Add<AudioSourceContainer>();
    }
    // The callbacks capture a bare `this`, so the connections, which are given `owner`, must not
    // outlive this player.
    SoundSetting::onChangeMasterVol().Connect(&owner,
                                              [this](float decibels) { OnChangeMasterVol(decibels); });
    SoundSetting::onChangeBGMVol().Connect(&owner, [this](float decibels) { OnChangeBGMVol(decibels); });
    SoundSetting::onChangeSFXVol().Connect(&owner, [this](float decibels) { OnChangeSFXVol(decibels); });
}

PlayingSound PooledPlayer::Begin(const Asset<Sound>& clip, bool loop, float volume,
                                 const Ref<MixerGroup>& group) {
    if (!m_audioSourceContainer) {
        Log::Info("[Exception] Audio source container is null");
        return {};
    }
    // Tested before borrowing, so a missing clip takes no source from the pool.
    if (!clip) return {};
    const PlayingSound sound = m_audioSourceContainer->GetActiveAudioSource();
    if (group) sound->group = group;
    Start(*sound.Source(), clip, loop, volume);
    return sound;
}

void PooledPlayer::PauseAll() const {
    for (const PlayingSound& sound : BusySounds()) sound.Pause();
}

void PooledPlayer::PlayBGM(const Asset<Sound>& playClip, float volume) {
    Start(MusicSource(), playClip, true, volume);
}

void PooledPlayer::ResumeBGM() const {
    if (m_bgmAudioSource && !m_bgmAudioSource.IsPlaying()) m_bgmAudioSource->Play();
}

AudioSource& PooledPlayer::MusicSource() {
    // Needs the pool from SetUp, as it is used here without a test.
    if (!m_bgmAudioSource) m_bgmAudioSource = m_audioSourceContainer->ReserveAudioSource();
    return *m_bgmAudioSource.Source();
}

std::vector<PlayingSound> PooledPlayer::BusySounds() const {
    std::vector<PlayingSound> sounds;
    if (!m_audioSourceContainer) return sounds;
    for (const auto& entry : m_audioSourceContainer->GetAllAudioSoucre()) {
        // Busy means that IsActive is false, the opposite of what the word suggests.
        if (!entry->IsActive() && entry->GetAudioSource()) sounds.emplace_back(entry);
    }
    return sounds;
}

void PooledPlayer::StopWhere(const std::function<bool(AudioSource&)>& test) const {
    // BusySounds returns a separate list, so stopping a sound cannot disturb this loop.
    for (const PlayingSound& sound : BusySounds()) {
        if (test(*sound.Source())) sound.Stop();
    }
}

bool PooledPlayer::ApplyGroupVolume(std::string_view groupName, float decibels) const {
    // The mixer parameter is the group's name plus a suffix: "BGM" sets "BGMVolume". Also false
    // when no mixer was loaded.
    return m_audioMixer && m_audioMixer->SetVolumeDb(std::string(groupName) + "Volume", decibels);
}

}  // namespace mibbo::framework
