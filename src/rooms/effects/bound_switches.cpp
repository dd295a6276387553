#include "rooms/effects/bound_switches.h"

namespace mibbo::rooms {

void LightController::Describe(Fields<LightController>& fields) {
    fields("lights", &LightController::lights);
    fields.Call("showLight", &LightController::showLight);
    fields.Call("hideLight", &LightController::hideLight);
}
MIBBO_REGISTER(LightController);

void LightController::Switch(bool on) const {
    for (const Ref<SceneLight>& light : lights) {
        if (light) light->SetEnabled(on);
    }
}

void MotionPlay::Describe(Fields<MotionPlay>& fields) {
    fields("animator", &MotionPlay::animator);
    fields.Call("Play", &MotionPlay::Play);
}
MIBBO_REGISTER(MotionPlay);

void MotionPlay::Play() {
    if (animator) animator->SetTrigger(kMotionTrigger);
}

void ParticlePlay::Describe(Fields<ParticlePlay>& fields) {
    fields("effectParticleSystem", &ParticlePlay::effectParticleSystem);
    fields.Call("Play", &ParticlePlay::Play);
}
MIBBO_REGISTER(ParticlePlay);

void ToggleObject::Describe(Fields<ToggleObject>& fields) {
    fields("target", &ToggleObject::target);
    fields.Call("Show", &ToggleObject::Show);
    fields.Call("Hide", &ToggleObject::Hide);
}
MIBBO_REGISTER(ToggleObject);

void ToggleObject::Show() {
    if (target) target->SetActive(true);
}

void ToggleObject::Hide() {
    if (target) target->SetActive(false);
}

}  // namespace mibbo::rooms
