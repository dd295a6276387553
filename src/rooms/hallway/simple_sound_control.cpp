/*
 * Touch and idle sounds share one audio source, so each replaces the other's clip. A counter of
 * idle calls, not a clock, spaces out the idle sound.
 */
#include "rooms/hallway/simple_sound_control.h"

#include "engine/scene/scene_object.h"

namespace mibbo::rooms {

void SimpleSoundControl::Describe(Fields<SimpleSoundControl>& fields) {
    fields("idleClip", &SimpleSoundControl::idleClip).Required();
    fields("touchClip", &SimpleSoundControl::touchClip).Required();
    fields.Call("PlayTouchSound", &SimpleSoundControl::PlayTouchSound);
    fields.Call("PlayIdleSound", &SimpleSoundControl::PlayIdleSound);
}
MIBBO_REGISTER(SimpleSoundControl);

void SimpleSoundControl::OnCreate() {
    audioSource = Object().Get<AudioSource>();
}

void SimpleSoundControl::PlayTouchSound() {
    Say(touchClip);
    idleTimer = IDLE_TIMER_MAX;
}

void SimpleSoundControl::PlayIdleSound() {
    // After a sound the count is 0; five silent calls raise it to 5, and the sixth sounds.
    if (idleTimer < IDLE_TIMER_MAX) {
        ++idleTimer;
        return;
    }
    Say(idleClip);
    idleTimer = 0;
}

void SimpleSoundControl::Say(const Asset<Sound>& clip) const {
    audioSource->SetClip(clip);
    audioSource->Play();
}

}  // namespace mibbo::rooms
