#include "rooms/props/prop_motions.h"

#include "engine/core/random.h"

namespace mibbo::rooms {

void PlayParticles(const Ref<ParticleSystem>& particles) {
    if (particles) particles->Play();
}

void ToggleParticles(const Ref<ParticleSystem>& particles) {
    if (particles) particles->IsPlaying() ? particles->StopAndClear() : particles->Play();
}

void PlayRandomClip(Animator& animator) {
    const std::string name(Random::Game().Pick(animator.Controller()->clips)->Name());
    Log::Info("Playing animation: {}", name);
    // From its start, or drawing the clip that has just ended would leave the tap unanswered.
    animator.PlayFromStart(name);
}

}  // namespace mibbo::rooms
