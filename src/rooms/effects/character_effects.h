#pragma once

// The effects in which Mibbo teleports to the prop and a stand-in acts. The touch lock stays open meanwhile,
// but no second such motion starts.

#include "characters/movement/player_vfx.h"
#include "rooms/acting/end_position.h"
#include "rooms/effects/touchable_effect_system.h"
#include "rooms/hints/lead_animation.h"
#include "rooms/props/prop_motions.h"

namespace mibbo::rooms {

class StandInEffect : public Component, public ITouchEffect {
public:
    static void Describe(Fields<StandInEffect>& fields);

    void Handle() final;
    bool CanHandle() const;
    bool IsPlayerInsidePerfumeZone() const;

    Ref<SceneObject> playerCharacter;
    /// The stand-in, and the animator that leaves "Idle" for its motion.
    Ref<SceneObject> perfumeCharacter;
    Ref<Animator> perfumeAnimator;
    std::string animationTrigger = kMotionTrigger;
    /// Where Mibbo is taken, and left afterwards. Left out, it is the stand-in's own pose.
    std::optional<EndPosition> endPosition;
    /// For a prop of which the stand-in holds a copy.
    bool hideSelf = false;
    /// When set, the prop answers only while Mibbo stands in this object's box collider.
    Ref<SceneObject> spawnPoint;

protected:
    virtual bool HasMovement() const = 0;
    virtual Routine Perform() = 0;

    bool IsPerforming() const { return performance.IsRunning(); }
    EndPosition Destination() const;
    void ShowSelf(bool shown) const;
    Routine PlayMotion(std::string logTag) const;

private:
    RoutineHandle performance;
};

/// Mibbo vanishes, and it is the stand-in that appears at the prop.
class TeleportMotionEffect final : public StandInEffect {
public:
    static void Describe(Fields<TeleportMotionEffect>& fields);

    characters::TeleportParticleData teleportParticleData;
    /// Plays the prop's own part of the motion.
    Ref<Animator> collaborationAnimator;

private:
    bool HasMovement() const override;
    Routine Perform() override;
    Routine PerfumeMotionPlay();
};

enum class LinkedPosition { Start, End };
MIBBO_ENUM(LinkedPosition, Start, End);

/// Mibbo arrives at the prop, and then the stand-in takes his place.
class CharacterMotionEffect final : public StandInEffect, public ILeadAnimation {
public:
    static void Describe(Fields<CharacterMotionEffect>& fields);

    void PlayLeadAnimation() override;

    /// Both are played at one end of the motion.
    Ref<Animator> linkedAnimator;
    Ref<ParticleSystem> linkedParticle;
    LinkedPosition linkedPosition = LinkedPosition::Start;

private:
    bool HasMovement() const override;
    Routine Perform() override;
    void PlayLinkedAt(LinkedPosition position) const;
};

}  // namespace mibbo::rooms
