#include "rooms/effects/prop_effects.h"

#include "rooms/acting/bubble_hold.h"

namespace mibbo::rooms {

void MotionEffect::Describe(Fields<MotionEffect>& fields) {
    fields("animator", &MotionEffect::animator);
    fields("animationTrigger", &MotionEffect::animationTrigger);
}
MIBBO_REGISTER(MotionEffect);

void MotionEffect::OnStart() {
    if (!animator) animator = Object().Get<Animator>();
}

void MotionEffect::Handle() {
    if (!animator) return Log::Error("Animator is null");
    DismissSpeechBubble();
    if (!animationTrigger.empty()) animator->SetTrigger(animationTrigger);
}

void MotionEffect::PlayLeadAnimation() {
    if (animator) animator->SetTrigger(kLeadTrigger);
}

void RandmoMotionEffect::Describe(Fields<RandmoMotionEffect>& fields) {
    fields("animator", &RandmoMotionEffect::animator);
}
MIBBO_REGISTER(RandmoMotionEffect);

void ShowMotionEffect::Describe(Fields<ShowMotionEffect>& fields) {
    fields("showObject", &ShowMotionEffect::showObject);
    fields("animator", &ShowMotionEffect::animator);
    fields("animationTrigger", &ShowMotionEffect::animationTrigger);
    fields("stateName", &ShowMotionEffect::stateName);
}
MIBBO_REGISTER(ShowMotionEffect);

void ShowMotionEffect::Handle() {
    showObject->SetActive(true);
    if (!animator) return Log::Error("Animator is null");
    animator->SetTrigger(animationTrigger);
    hiding.Stop();
    hiding = StartRoutine(HideAfterState());
}

Routine ShowMotionEffect::HideAfterState() {
    // Until the trigger is taken, the state is still the one that the last motion ended in.
    co_await NextFrame();
    co_await Until{[this] { return animator->CurrentState().IsName(stateName); }};
    co_await While{[this] { return animator->CurrentState().normalizedTime < 1; }};
    showObject->SetActive(false);
}

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields("effectParticleSystem", &ParticleEffect::effectParticleSystem);
}
MIBBO_REGISTER(ParticleEffect);

void ParticleEffect::Handle() {
    PlayParticles(effectParticleSystem);
    DismissSpeechBubble();
}

void ToggleParticleEffect::Describe(Fields<ToggleParticleEffect>& fields) {
    fields("effectParticleSystem", &ToggleParticleEffect::effectParticleSystem);
}
MIBBO_REGISTER(ToggleParticleEffect);

}  // namespace mibbo::rooms
