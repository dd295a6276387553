/*
 * Drives an effect through the one component that vfxType selects. The other Ref stays null, so
 * play, stop and duration only test which is present; with None the object is merely shown and
 * hidden.
 */
#include "characters/emotions/emotion_vfx.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionVFX);

void EmotionVFX::Describe(Fields<EmotionVFX>& fields) {
    fields("vfxType", &EmotionVFX::vfxType);
    fields("audioClip", &EmotionVFX::audioClip);
    fields("spokenLine", &EmotionVFX::spokenLine);
}

void EmotionVFX::OnCreate() {
    if (vfxType == EmotionVFXType::Particle) particle = Object().Get<ParticleSystem>();
    if (vfxType == EmotionVFXType::Animator) animator = Object().Get<Animator>();
}

void EmotionVFX::PlayVFX() const {
    Object().SetActive(true);
    if (animator) animator->Restart();
    if (particle) particle->Play();
}

void EmotionVFX::StopVFX() const {
    if (particle) particle->Stop();
    Object().SetActive(false);
}

float EmotionVFX::GetDuration() const {
    // This is the state current at the time of the call, so ask after PlayVFX.
    if (animator) return animator->CurrentState().lengthSeconds;
    return particle ? particle->Duration() : 0;
}

Asset<Sound> EmotionVFX::GetAudioClip() const {
    // Any entry in clipsByCode rules audioClip out, even if none is in the content language.
    return spokenLine.clipsByCode.empty() ? audioClip : spokenLine.InContentLanguage();
}

}  // namespace mibbo::characters
