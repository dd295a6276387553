/*
 * Counts the props that want one music source silent, and resumes it when the count is back at
 * zero. `Begin` saves the volume that the fade after the last `End` climbs back to.
 */
#include "rooms/interactions/music_pause.h"

namespace mibbo::rooms {

MusicPause& MusicPause::Of(AudioSource& music) {
    for (const Ref<MusicPause>& pause : music.Object().GetAll<MusicPause>()) {
        if (pause->music == &music) return *pause;
    }
    return music.Object().Add<MusicPause>([&](MusicPause& pause) { pause.music = music; });
}

void MusicPause::Begin() {
    // During a fade the current volume is only partial, so the earlier saved one stays. This test
    // must come before `fade.Stop()`.
    if (pauses++ == 0 && !fade.IsRunning()) ownVolume = music->volume;
    fade.Stop();
    music->Pause();
}

void MusicPause::End(float fadeSeconds) {
    if (--pauses > 0) return;
    music->Resume();
    fade = StartRoutine(CorFadeBGM(fadeSeconds));
}

Routine MusicPause::CorFadeBGM(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // With a volume of 0.8 and a fade of 2 seconds, 0.5 seconds in gives 0.2. A fade of 0
        // skips the loop, and so the division.
        music->volume = ownVolume * elapsed / seconds;
        co_await NextFrame();
    }
    music->volume = ownVolume;
}

}  // namespace mibbo::rooms
