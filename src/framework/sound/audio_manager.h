#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

namespace Painting {

/// Each is also the name of its clip.
enum class SoundType {
    click1,
    click2,
    cheer1,
    cheer2,
    bitwave1,
    bitwave2,
    computer,
    photo,
    flip,
    starfly,
    starBgExtend,
    bgm,
    attack,
    starArrive,
    click3,
    click4
};
MIBBO_ENUM(SoundType, click1, click2, cheer1, cheer2, bitwave1, bitwave2, computer, photo, flip, starfly,
           starBgExtend, bgm, attack, starArrive, click3, click4);

}  // namespace Painting

/// The game framework's own player: one music source, one voice, and as many effects as sound at once. The
/// mixer's volumes do not reach it.
class AudioManager final : public Kx::Singleton<AudioManager> {
public:
    static constexpr float effectVolume = 0.4f;
    static constexpr float bgmVolume = 0.36f;
    static constexpr float bgmVolumeOnSpeak = 0.12f;
    static constexpr float voiceVolume = 0.5f;

    AudioSource& GetBGM();
    AudioSource& GetVoice();
    /// One that is not playing.
    AudioSource& GetEFFECT();
    Asset<Sound> GetClip(Painting::SoundType type);
    static Asset<Sound> GetClip(std::string_view clipName);

    void PlayBGM() { PlayBGM(GetClip("bgm_day")); }
    void PlayBGM(Asset<Sound> bgm);
    void StopBGM() { GetBGM().Stop(); }
    /// Back up from the level for speech, and down to it. Each replaces the fade that runs.
    void FadeInBgm();
    void FadeOutBgm();

    void PlayEffect(Painting::SoundType type, bool loop = false) { PlayEffect(GetClip(type), loop); }
    void PlayEffect(Asset<Sound> clip, bool loop = false);
    /// These stop the first source that holds the clip, and no other.
    void StopEffect(const Asset<Sound>& clip);
    void StopEffect(Painting::SoundType soundType);
    /// Cuts off the one before.
    void PlayVoice(Asset<Sound> clip);

private:
    AudioSource& AddSource(float volume, bool loop);
    void StopFirstEffect(const std::function<bool(const Asset<Sound>&)>& holds);
    void StopFades() const;
    Routine FadeIn();
    Routine FadeOut();

    std::vector<Ref<AudioSource>> effectSources;
    Ref<AudioSource> bgmSource;
    Ref<AudioSource> voiceSource;
    std::map<Painting::SoundType, Asset<Sound>> dict;
    RoutineHandle fadeInBgmHandle;
    RoutineHandle fadeOutBgmHandle;
};

}  // namespace mibbo::framework
