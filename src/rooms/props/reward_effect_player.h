#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "rooms/props/prop_sound.h"

namespace mibbo::rooms {

/// How a prize that stands in a room answers a touch. Each reaction restarts the prize's sound.
class RewardEffectPlayer final : public Component, public PropSound {
public:
    enum class Motion { Diffuser, Brush };

    static void Describe(Fields<RewardEffectPlayer>& fields);

    void PlayRewardEffect();
    /// Every sticker at once.
    void PlayRewardEffectAll();
    // In these two a stand-in uses the prize. They do nothing while another motion has Mibbo.
    void PlayRewardEffectWithParticle();
    void PlayRewardBrush();

    Ref<Animator> animator;
    std::string animationTrigger = "PlayAnimation";
    std::vector<Ref<Animator>> stickerAnimators;
    Ref<ParticleSystem> particleSystem;

    Ref<SceneObject> playerCharacter;
    /// The stand-in, its animator, and the diffuser's mist on it.
    Ref<SceneObject> motionCharacter;
    Ref<Animator> rewardCharcterAnimator;
    Ref<ParticleSystem> charcterparticleSystem;
    /// Which of the stand-in's states is waited for.
    Motion motionType = Motion::Diffuser;

private:
    Routine Act(Ref<Animator> actor, std::string trigger);
};

MIBBO_ENUM(RewardEffectPlayer::Motion, Diffuser, Brush);

/// For developers' buttons: plays the bathroom's prizes by number.
class BathroomRewardTest final : public Component {
public:
    static void Describe(Fields<BathroomRewardTest>& fields);

    void PlayAniByIndex(int key);

    std::vector<Ref<RewardEffectPlayer>> rewardPlayers;
};

}  // namespace mibbo::rooms
