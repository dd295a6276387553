/*
 * Keeps the game's own account of which sounds play and how far each has got, and makes the device
 * follow it. Enabled sources sit in one set. Early in a frame Advance moves their playbacks on by
 * a fixed step, and at the frame's end Sing passes gain, speed and looping to the device. Play,
 * Stop and the like only change state between those two. A pause of the source, of all audio or of
 * the app halts the first step and hushes the second.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/trace.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

// A pitch of zero or below is raised to this, so a sound that plays moves forward and, unless it
// loops, reaches its end.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;

RunningSet<AudioSource> sources;
bool allPaused = false;

void TraceStart(const Sound& sound, float volume, bool loop) {
    if (Trace::IsOn())
        Trace::Record("sound", sound.Name(), {{"volume", volume}, {"loop", loop}, {"key", sound.key}});
}

}  // namespace

struct AudioSourceLoop {
    static void Advance() {
        for (AudioSource* source : sources.Members()) source->Advance();
    }
    static void Sing() {
        for (AudioSource* source : sources.Members()) source->Sing();
    }
};

// Before any behaviour runs, so that a position holds for the whole frame.
const FrameHook kAdvanceSounds{Phase::Deliver, AudioSourceLoop::Advance, -100};
// After the last behaviour, so that whatever is set on a source after `Play` is heard from its start.
const FrameHook kSing{Phase::EndOfFrame, AudioSourceLoop::Sing, 100};
// The flag outlives a run, so without this a pause would carry over into the next run in the same
// process.
const FrameHook kUnpause{Phase::Shutdown, [] { allPaused = false; }};

void Audio::SetPaused(bool paused) {
    allPaused = paused;
}

bool Audio::IsPaused() {
    return allPaused || Application::IsPaused();
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields("clip", &AudioSource::clip);
    fields("volume", &AudioSource::volume);
    fields("pitch", &AudioSource::pitch);
    fields("loop", &AudioSource::loop);
    fields("mute", &AudioSource::mute);
    fields("playOnEnable", &AudioSource::playOnEnable);
    fields.Call("Play", &AudioSource::Play);
    fields.Call("PlayOneShot", &AudioSource::PlayOnce);
    fields.Call("Pause", &AudioSource::Pause);
    fields.Call("Stop", &AudioSource::Stop);
}

MIBBO_REGISTER(AudioSource);

void AudioSource::SetClip(Asset<Sound> newClip) {
    if (newClip == clip) return;
    clip = std::move(newClip);
    playback.reset();
    restingSeconds = 0;
    // One-shots survive a change of clip and stay held if they were. With none left there is
    // nothing to hold.
    paused = paused && !oneShots.empty();
}

void AudioSource::Play() {
    // The pause ends in any case, but only a held clip makes this a mere resume. If just one-shots
    // were held, the clip starts below.
    if (std::exchange(paused, false) && playback) return;
    if (!clip || !IsRunning()) return;
    // In a clip of 2 seconds, a resting position of 1.5 starts there, while 2, left by a sound
    // that finished, starts from 0.
    playback.emplace(clip, restingSeconds < clip->Length() ? restingSeconds : 0, 1);
    restingSeconds = 0;
    TraceStart(*clip, volume, loop);
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float volumeScale) {
    if (!sound || !IsRunning()) return;
    oneShots.emplace_back(sound, 0, std::max(volumeScale, 0.f));
    TraceStart(*sound, volume * volumeScale, false);
}

void AudioSource::Pause() {
    paused = playback || !oneShots.empty();
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
    restingSeconds = 0;
    paused = false;
}

float AudioSource::Position() const {
    return playback ? float(playback->Seconds()) : restingSeconds;
}

void AudioSource::SetPosition(float seconds) {
    if (!clip) return;
    seconds = std::clamp(seconds, 0.f, clip->Length());
    // A new playback drops the old one's output, and with it the samples queued from the former
    // position.
    if (playback)
        playback.emplace(clip, seconds, 1);
    else
        restingSeconds = seconds;
}

void AudioSource::OnEnable() {
    sources.Add(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    sources.Remove(this);
    Stop();
}

float AudioSource::Speed() const {
    return std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::Advance() {
    if (paused || Audio::IsPaused()) return;
    // The device gets the same speed in Sing, which keeps the two in step: at pitch 2, each frame
    // covers two frames' worth of clip.
    const double seconds = double(Speed()) / Time::kFramesPerSecond;
    if (playback && !playback->Advance(seconds, loop)) {
        playback.reset();
        restingSeconds = clip ? clip->Length() : 0;
    }
    std::erase_if(oneShots, [&](Playback& oneShot) { return !oneShot.Advance(seconds, false); });
}

void AudioSource::Sing() {
    // Only the source's own volume is held to 1: a group above 0 dB can still lift the result.
    const float gain = mute ? 0 : std::clamp(volume, 0.f, 1.f) * (group ? group->Gain() : 1);
    const auto sing = [&](Playback& one, bool looping) {
        // Hushing drops the output but not the position, so the next Sing decodes afresh from
        // where the game has got to.
        paused || Audio::IsPaused() ? one.Hush() : one.Sing(gain, Speed(), looping);
    };
    if (playback) sing(*playback, loop);
    for (Playback& oneShot : oneShots) sing(oneShot, false);
}

}  // namespace mibbo
