#pragma once

// The kitchen's one-touch props. Each knows itself by its object's name, and one with another name only
// sounds locked. A touch on the interface reaches none; any other is logged, and puts off the room's next
// hint.

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/audio_source_container.h"
#include "rooms/hints/lead_animation.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

class KitchenTouchable : public Component, public ITouchable, public ILeadAnimation {
public:
    static constexpr std::string_view AnimationTrigger = "PlayAnimation";
    static constexpr std::string_view LeadAniTrigger = "PlayTouchLead";

    static void Describe(Fields<KitchenTouchable>& fields);

    void OnTouch(Vec3 point) final;
    void PlayLeadAnimation() final { animator->SetTrigger(LeadAniTrigger); }

    Ref<Animator> animator;

protected:
    /// Starts the sound and particles that go with the name. False for a name that it does not know.
    virtual bool React(const std::string& name) = 0;
    /// Cuts off what this prop started last, if that still plays, and never another's sound.
    void RestartSound(std::string_view soundName);

private:
    framework::PlayingSound lastSound;
};

/// Plays its clip afresh at each touch.
class KitchenSimpleTouchableSystem final : public KitchenTouchable {
public:
    static void Describe(Fields<KitchenSimpleTouchableSystem>& fields);

    Ref<ParticleSystem> particle;

private:
    bool React(const std::string& name) override;
};

/// Also switches its effects on at one touch and off at the next. They start off.
class KitchenParticleTouchableSystem final : public KitchenTouchable {
public:
    static void Describe(Fields<KitchenParticleTouchableSystem>& fields);

    std::vector<Ref<ParticleSystem>> particleSystems;

private:
    void OnCreate() override { SwitchParticles(false); }
    bool React(const std::string& name) override;
    void SwitchParticles(bool on) const;
};

}  // namespace mibbo::rooms
