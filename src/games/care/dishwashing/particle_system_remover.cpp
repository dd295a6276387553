/*
 * Removes particles from the effect on its own object in two ways on each update: around a touch
 * that has just begun, and inside the running trigger boxes. Both work on `ps`, which OnStart
 * looks up once; without it OnUpdate does nothing.
 */
#include "games/care/dishwashing/particle_system_remover.h"

#include "engine/input/input.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(ParticleSystemRemover);

void ParticleSystemRemover::Describe(Fields<ParticleSystemRemover>& fields) {
    fields("touchCamera", &ParticleSystemRemover::touchCamera);
    fields("triggers", &ParticleSystemRemover::triggers);
    fields("touchRadius", &ParticleSystemRemover::touchRadius);
    fields("touchDepth", &ParticleSystemRemover::touchDepth);
}

void ParticleSystemRemover::OnStart() {
    ps = Object().Get<ParticleSystem>();
}

void ParticleSystemRemover::OnUpdate() {
    if (!ps) return;
    // Just the first finger counts, and just in its Began phase, so dragging or holding removes
    // nothing more.
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        RemoveParticlesAtTouch(Input::GetTouch(0).position);
    RemoveParticlesInTriggers();
}

void ParticleSystemRemover::RemoveParticlesAtTouch(Vec2 screenPos) {
    const Ref<Camera> camera = touchCamera ? touchCamera : Camera::Main();
    if (!camera) return;
    // The touch becomes a single world point at touchDepth, so particles much nearer or farther
    // along the same line of sight stay.
    const Vec3 point = camera->ScreenToWorld({screenPos, touchDepth});
    ps->RemoveParticles([&](Vec3 particle) { return glm::distance(particle, point) < touchRadius; });
}

void ParticleSystemRemover::RemoveParticlesInTriggers() {
    for (const Ref<Collider>& trigger : triggers) {
        if (!trigger || !trigger->IsRunning()) continue;
        ps->RemoveParticles([&](Vec3 particle) { return trigger->Contains(particle); });
    }
}

}  // namespace mibbo::games::dishwashing
