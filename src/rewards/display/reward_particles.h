#pragma once

// The burst and the sound that mark a prize's arrival in its room.

#include "engine/scene/component.h"

namespace mibbo {
class ParticleSystem;
}

namespace mibbo::rewards {

/// The bursts that all prizes share, one at a time.
class RewardParticleCtrl final : public Component {
public:
    static void Describe(Fields<RewardParticleCtrl>& fields);

    /// `sceneIndex` is a room's, as `CommonUtilities::GetSpaceIndex` gives it.
    void PlayParticle(int sceneIndex, bool isWallReward, Vec3 targetPos);
    void DisableParticle();

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<ParticleSystem> currentParticleSystem;
    bool isPlaying = false;
};

/// The burst of a prize that has one of its own.
class ParticlePlayer final : public Component {
public:
    static void Describe(Fields<ParticlePlayer>& fields);

    void PlayRewardParticle();
    void DisableParticle();

private:
    Ref<ParticleSystem> m_particleSystem;
};

}  // namespace mibbo::rewards
