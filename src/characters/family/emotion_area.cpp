/*
 * Keeps a flag for whether the player is inside the object's trigger, set and cleared by the enter
 * and exit callbacks, and lets an animation's sound depend on it.
 */
#include "characters/family/emotion_area.h"

#include "characters/character_names.h"
#include "engine/audio/audio_source.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionArea);
MIBBO_REGISTER(EmotionAnimSound);

void PlayerSensor::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == kPlayerTag) isPlayerInArea = true;
}

void PlayerSensor::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() == kPlayerTag) isPlayerInArea = false;
}

void EmotionAnimSound::Describe(Fields<EmotionAnimSound>& fields) {
    fields("audioSource", &EmotionAnimSound::audioSource).Required();
    fields("m_clip", &EmotionAnimSound::m_clip).Required();
    fields("useNearSound", &EmotionAnimSound::useNearSound);
    fields.Call("PlayNearSound", &EmotionAnimSound::PlayNearSound);
}

void EmotionAnimSound::PlayNearSound() {
    // Without useNearSound the flag is ignored, and the clip plays however far away the player is.
    if (!useNearSound || IsPlayerInArea()) audioSource->PlayOneShot(m_clip);
}

}  // namespace mibbo::characters
