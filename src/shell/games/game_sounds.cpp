/*
 * Play and Voice find a clip and give it to Start, which queues it as a delayed routine of the
 * owner; when the delay ends, the shared manager plays it and `started` keeps the result.
 * `waiting` and `started` together cover what is pending and what is sounding, and Ended and
 * StopAll read both. The loop lives apart, on the owner's AudioSource. `silenced` is never cleared
 * once set, so a silenced object stays so.
 */
#include "shell/games/game_sounds.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/faults.h"
#include "framework/sound/orv_sound_manager.h"

namespace mibbo::shell {

using framework::OrvSoundManager;

void GameSounds::Describe(Fields<GameSounds>& fields) {
    fields("soundData", &GameSounds::soundData).Required();
    fields("locSoundData", &GameSounds::locSoundData);
}

float GameSounds::Play(std::string_view name, float delaySeconds) {
    return Start(soundData->GetSFXClip(name), delaySeconds);
}

float GameSounds::Voice(std::string_view name, float delaySeconds) {
    if (!locSoundData) {
        Faults::Report(fmt::format("{} has no spoken lines for '{}'", owner.Object().Path(), name));
        return 0;
    }
    return Start(locSoundData->GetLocAudioClip(name), delaySeconds);
}

float GameSounds::Start(const Asset<Sound>& clip, float delaySeconds) {
    if (!clip) return 0;
    Forget();
    const auto play = [this, clip] {
        // Checked when the delay ends, not when the sound is asked for, so it also turns away
        // sounds requested after Silence.
        if (silenced) return;
        std::erase_if(started, [](const framework::PlayingSound& sound) { return !sound.IsPlaying(); });
        started.push_back(OrvSoundManager::Instance()->PlaySound(clip));
    };
    waiting.push_back({clip, owner.StartAfter(delaySeconds, play)});
    // The delay is not included: a 2-second clip asked for with a delay of 1 answers 2, though it
    // ends at about 3. A silenced game gets the length too, so a flow timed by it keeps its pace.
    return clip->Length();
}

void GameSounds::Stop(std::string_view name) {
    StopClip(soundData->GetSFXClip(name));
}

void GameSounds::StopVoice(std::string_view name) {
    if (locSoundData) StopClip(locSoundData->GetLocAudioClip(name));
}

void GameSounds::StopClip(const Asset<Sound>& clip) {
    if (!clip) return;
    // The same clip may be waiting several times, and each such start is cancelled. The dead
    // entries stay until Forget or StopAll removes them.
    for (const Waiting& start : waiting) {
        if (start.clip == clip) start.wait.Stop();
    }
    OrvSoundManager::Instance()->StopSound(clip);
}

void GameSounds::KeepPlaying(std::string_view name) {
    // The map's transparent comparison looks up a string_view directly; a string is built only for
    // a name's first use.
    auto found = kept.find(name);
    if (found == kept.end()) found = kept.emplace(std::string(name), Kept{}).first;
    Kept& last = found->second;
    // A 2-second sound started at 10 turns away calls until 12 has passed. Without a clip the
    // length is 0, so the next later call tries again.
    if (Time::Now() <= last.since + last.seconds) return;
    last.since = Time::Now();
    last.seconds = Play(name);
}

void GameSounds::StartLoop(std::string_view name) {
    if (silenced) return;
    const Ref<AudioSource> source = owner.Object().Get<AudioSource>();
    if (!source) {
        Faults::Report(fmt::format("{} has no AudioSource for the loop '{}'", owner.Object().Path(), name));
        return;
    }
    source->SetClip(soundData->GetSFXClip(name));
    source->Play();
}

void GameSounds::StopLoop() {
    if (const Ref<AudioSource> source = owner.Object().Get<AudioSource>()) {
        source->Stop();
        // With the clip gone, IsLooping has no name left to match.
        source->SetClip({});
    }
}

void GameSounds::SetLoopVolume(float volume) {
    if (const Ref<AudioSource> source = owner.Object().Get<AudioSource>()) source->volume = Clamp01(volume);
}

bool GameSounds::IsLooping(std::string_view name) const {
    const Ref<AudioSource> source = owner.Object().Get<AudioSource>();
    return source && source->Clip() && source->Clip()->Name() == name && source->IsPlaying();
}

void GameSounds::PlayMusic(std::string_view name) {
    if (!silenced) OrvSoundManager::Instance()->PlayBGM(soundData->GetBGMClip(name));
}

Until GameSounds::Ended(std::string_view name) const {
    // The wait outlives this call, so it keeps its own copy of the name. It captures `this` as a
    // plain pointer and must not outlast this object.
    const auto named = [name = std::string(name)](const Asset<Sound>& clip) {
        return clip && (clip->Name() == name || clip->LineName() == name);
    };
    // A start still in its delay is found only in `waiting`, a sounding one in `started`, so both
    // are searched. If neither holds the name, the wait is over at once.
    return {[this, named] {
        return std::ranges::none_of(
                   waiting,
                   [&](const Waiting& start) { return start.wait.IsRunning() && named(start.clip); }) &&
               std::ranges::none_of(started, [&](const framework::PlayingSound& sound) {
                   return sound.IsPlaying() && named(sound->Clip());
               });
    }};
}

void GameSounds::Silence() {
    // Effects already sounding are left to finish; only StopAll cuts them off.
    silenced = true;
    for (const Waiting& start : waiting) start.wait.Stop();
    // A tool held at Home would drone on through the ad step.
    StopLoop();
    OrvSoundManager::Instance()->StopBGM();
}

void GameSounds::StopAll() {
    for (const Waiting& start : waiting) start.wait.Stop();
    for (const framework::PlayingSound& sound : started) sound.Stop();
    waiting.clear();
    started.clear();
}

void GameSounds::Forget() {
    std::erase_if(waiting, [](const Waiting& start) { return !start.wait.IsRunning(); });
    std::erase_if(started, [](const framework::PlayingSound& sound) { return !sound.IsPlaying(); });
}

}  // namespace mibbo::shell
