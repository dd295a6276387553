/*
 * These components give a prop its motions, shown objects and particles. `TouchableEffectSystem`
 * collects those on its object as `ITouchEffect` at the start and calls `Handle` on them in order.
 * It holds the touch lock meanwhile, so work that lasts, such as the wait in `HideAfterState`,
 * belongs in a routine. Those that are also `ILeadAnimation` can hint through the same animator
 * without being touched.
 */
#pragma once

// The effects that a prop performs by itself.

#include "rooms/effects/touchable_effect_system.h"
#include "rooms/hints/lead_animation.h"
#include "rooms/props/prop_motions.h"

namespace mibbo::rooms {

class MotionEffect final : public Component, public ITouchEffect, public ILeadAnimation {
public:
    static void Describe(Fields<MotionEffect>& fields);

    void Handle() override;
    void PlayLeadAnimation() override;

    Ref<Animator> animator;  ///< The object's own, unless set.
    std::string animationTrigger = kMotionTrigger;

private:
    void OnStart() override;
};

/// Plays any clip of its animator.
class RandmoMotionEffect final : public Component, public ITouchEffect, public ILeadAnimation {
public:
    static void Describe(Fields<RandmoMotionEffect>& fields);

    void Handle() override { PlayRandomClip(*animator); }
    void PlayLeadAnimation() override { animator->SetTrigger(kLeadTrigger); }

    // `Handle` and `PlayLeadAnimation` both use this unchecked, and no `OnStart` here falls back
    // on the object's own animator, so it must be set beforehand.
    Ref<Animator> animator;
};

/// Shows an object until the animator has played through the state `stateName`.
class ShowMotionEffect final : public Component, public ITouchEffect {
public:
    static void Describe(Fields<ShowMotionEffect>& fields);

    void Handle() override;

    Ref<SceneObject> showObject;
    Ref<Animator> animator;
    std::string animationTrigger = kMotionTrigger;
    // Must be a state that the animator really plays, since hiding waits for it.
    std::string stateName = "Idle";

private:
    Routine HideAfterState();

    RoutineHandle hiding;
};

class ParticleEffect final : public Component, public ITouchEffect {
public:
    static void Describe(Fields<ParticleEffect>& fields);

    void Handle() override;

    Ref<ParticleSystem> effectParticleSystem;
};

class ToggleParticleEffect final : public Component, public ITouchEffect {
public:
    static void Describe(Fields<ToggleParticleEffect>& fields);

    void Handle() override { ToggleParticles(effectParticleSystem); }

    Ref<ParticleSystem> effectParticleSystem;
};

}  // namespace mibbo::rooms
