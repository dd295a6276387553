#pragma once

// Steps that both kinds of prop share. Each passes over an absent particle system.

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace mibbo::rooms {

/// The trigger of a prop's own motion, unless it names another, and that of its hint.
inline constexpr char kMotionTrigger[] = "PlayAnimation";
inline constexpr char kLeadTrigger[] = "PlayTouchLead";

void PlayParticles(const Ref<ParticleSystem>& particles);
void ToggleParticles(const Ref<ParticleSystem>& particles);
/// Any of the controller's clips, each as likely as the next.
void PlayRandomClip(Animator& animator);

}  // namespace mibbo::rooms
