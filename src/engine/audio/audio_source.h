// Plays sounds. Playback runs on unscaled game time, the same with or without a device.
//
// A source that has finished reports its clip's length as its position. A stopped one rewinds and
// keeps its clip. Disabling a source stops it. Every start is traced as a `sound`.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace mibbo {

namespace Audio {

/// Holds every source and video where it is; they still count as playing.
void SetPaused(bool paused);
/// Also true while the app is paused.
bool IsPaused();

}  // namespace Audio

class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const Asset<Sound>& Clip() const { return clip; }
    /// Another clip than the present one stops the source, but for its one-shots.
    void SetClip(Asset<Sound> newClip);

    /// Resumes a paused source and restarts a playing one. Nothing without a clip, or when disabled.
    void Play();
    /// Plays a sound once, over whatever else plays here. `volumeScale` is a share of `volume`.
    void PlayOneShot(const Asset<Sound>& sound, float volumeScale = 1);
    void Pause();
    /// As `Play` for a paused source; nothing for any other.
    void Resume() { paused = false; }
    /// Ends the one-shots too.
    void Stop();

    /// True while the clip or a one-shot plays, and is not paused.
    bool IsPlaying() const { return !paused && (playback || !oneShots.empty()); }
    bool IsPaused() const { return paused; }

    /// In seconds of the clip.
    float Position() const;
    /// On a source that is not playing, where the next `Play` starts.
    void SetPosition(float seconds);

    float volume = 1;  ///< A factor from 0 to 1.
    float pitch = 1;   ///< Also the speed.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Without one, the source plays at its own volume.
    Ref<MixerGroup> group;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AudioSourceLoop;

    void PlayOnce(const Asset<Sound>& sound) { PlayOneShot(sound); }
    float Speed() const;
    void Advance();
    void Sing();

    Asset<Sound> clip;
    std::optional<Playback> playback;
    std::vector<Playback> oneShots;
    float restingSeconds = 0;
    bool paused = false;
};

}  // namespace mibbo
