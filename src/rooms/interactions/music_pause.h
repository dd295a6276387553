#pragma once

#include "engine/audio/audio_source.h"

namespace mibbo::rooms {

/// Keeps a music source paused for as long as any prop asks, and then fades it in to the volume that it had
/// before the first of them.
class MusicPause final : public Component {
public:
    /// The one that all props share for this source.
    static MusicPause& Of(AudioSource& music);

    void Begin();
    /// Once for each `Begin`.
    void End(float fadeSeconds);

private:
    Routine CorFadeBGM(float seconds);

    Ref<AudioSource> music;
    int pauses = 0;
    float ownVolume = 1;
    RoutineHandle fade;
};

}  // namespace mibbo::rooms
