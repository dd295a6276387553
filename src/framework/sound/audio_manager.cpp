/*
 * Plays music, voice and effects through audio sources that are added to the manager's own object
 * when first needed and then reused. Music and voice have one source each, so a new clip replaces
 * the old one, while effects take an idle source from a growing list. The two fades are
 * frame-by-frame routines that change the same music volume, so starting either one first stops
 * both.
 */
#include "framework/sound/audio_manager.h"

#include "engine/assets/assets.h"

namespace mibbo::framework {

namespace {

constexpr float kFadeStepPerFrame = 0.016f;

void PlayOn(AudioSource& source, Asset<Sound> clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

}  // namespace

AudioSource& AudioManager::AddSource(float volume, bool loop) {
    AudioSource& source = Object().Add<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    return source;
}

AudioSource& AudioManager::GetBGM() {
    if (!bgmSource) bgmSource = AddSource(bgmVolume, true);
    return *bgmSource;
}

AudioSource& AudioManager::GetVoice() {
    if (!voiceSource) voiceSource = AddSource(voiceVolume, false);
    return *voiceSource;
}

// The list grows only when every source in it is playing, and nothing here shrinks it.
AudioSource& AudioManager::GetEFFECT() {
    for (const Ref<AudioSource>& source : effectSources) {
        if (!source->IsPlaying()) return *source;
    }
    return *effectSources.emplace_back(AddSource(effectVolume, false));
}

Asset<Sound> AudioManager::GetClip(Painting::SoundType type) {
    const auto [entry, isNew] = dict.try_emplace(type);
    // Loaded on the first request for a type; later calls take the clip from the map.
    if (isNew) entry->second = GetClip(EnumName(type));
    return entry->second;
}

Asset<Sound> AudioManager::GetClip(std::string_view clipName) {
    return Assets::Load<Sound>(fmt::format("Sounds/SoundEffect/{}", clipName));
}

void AudioManager::PlayBGM(Asset<Sound> bgm) {
    PlayOn(GetBGM(), std::move(bgm));
}

void AudioManager::FadeInBgm() {
    if (!bgmSource) return;
    StopFades();
    fadeInBgmHandle = StartRoutine(FadeIn());
}

void AudioManager::FadeOutBgm() {
    if (!bgmSource) return;
    // Two fades at once would push the volume in opposite directions.
    StopFades();
    fadeOutBgmHandle = StartRoutine(FadeOut());
}

void AudioManager::StopFades() const {
    fadeInBgmHandle.Stop();
    fadeOutBgmHandle.Stop();
}

Routine AudioManager::FadeIn() {
    while (bgmSource->volume < bgmVolume) {
        // Going from 0.12 to 0.36 takes about 15 frames, so the duration follows the frame rate.
        bgmSource->volume += kFadeStepPerFrame;
        co_await NextFrame{};
    }
}

Routine AudioManager::FadeOut() {
    while (bgmSource->volume > bgmVolumeOnSpeak) {
        bgmSource->volume -= kFadeStepPerFrame;
        co_await NextFrame{};
    }
}

void AudioManager::PlayEffect(Asset<Sound> clip, bool loop) {
    AudioSource& source = GetEFFECT();
    // A reused source still has the loop setting of its previous effect.
    source.loop = loop;
    PlayOn(source, std::move(clip));
}

void AudioManager::StopEffect(const Asset<Sound>& clip) {
    StopFirstEffect([&](const Asset<Sound>& held) { return held == clip; });
}

void AudioManager::StopEffect(Painting::SoundType soundType) {
    StopFirstEffect([&](const Asset<Sound>& held) { return held && held->Name() == EnumName(soundType); });
}

void AudioManager::StopFirstEffect(const std::function<bool(const Asset<Sound>&)>& holds) {
    for (const Ref<AudioSource>& source : effectSources) {
        if (!holds(source->Clip())) continue;
        source->Stop();
        // Without this the stopped source would be matched again, ahead of a later one that holds
        // the same clip.
        source->SetClip(nullptr);
        return;
    }
}

void AudioManager::PlayVoice(Asset<Sound> clip) {
    PlayOn(GetVoice(), std::move(clip));
}

MIBBO_REGISTER(AudioManager);

}  // namespace mibbo::framework
