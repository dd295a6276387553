/*
 * Plays a character's clips, idle loop and one-shots through a single audio source.
 */
#include "characters/emotions/emotion_sound.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionSound);

void EmotionSound::Describe(Fields<EmotionSound>& fields) {
    fields("idleClip", &EmotionSound::idleClip);
    fields.Call("PlayIdleSound", &EmotionSound::PlayIdleSound);
}

void EmotionSound::PlaySound(const Asset<Sound>& clip, bool isIdle) {
    audioSource->SetClip(isIdle ? idleClip : clip);
    // Set on each call, so that a clip which follows the idle loop does not loop as well.
    audioSource->loop = isIdle;
    audioSource->Play();
}

void EmotionSound::StopPlayback() {
    audioSource->Stop();
    audioSource->loop = false;
}

void EmotionSound::PlayIdleSound() {
    if (idleClip) audioSource->PlayOneShot(idleClip);
}

}  // namespace mibbo::characters
