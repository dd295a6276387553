#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class ParticleSystem;
}

namespace mibbo::characters {

/// Where, in the world, a prop wants the burst in which the character arrives.
struct TeleportParticleData {
    static void Describe(Fields<TeleportParticleData>& fields);

    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 localScale{1};
};

/// The puffs in which the character vanishes and reappears. Its object is a child of the character.
class PlayerVFX final : public Component {
public:
    static void Describe(Fields<PlayerVFX>& fields);

    void PlayTeleportIn() { StartRoutine(Burst(m_TeleportIn)); }
    void PlayTeleportOut() { StartRoutine(Burst(m_TeleportOut)); }
    void PlayTeleportIn(const TeleportParticleData& pose) { StartRoutine(BurstAt(m_TeleportIn, pose)); }
    void PlayTeleportOut(const TeleportParticleData& pose) { StartRoutine(BurstAt(m_TeleportOut, pose)); }

private:
    void OnStart() override;
    static Routine Burst(Ref<ParticleSystem> particles);
    Routine BurstAt(Ref<ParticleSystem> particles, TeleportParticleData pose);

    Ref<ParticleSystem> m_TeleportIn;
    Ref<ParticleSystem> m_TeleportOut;
    Ref<SceneObject> m_PlayerTransform;
    Vec3 m_OriginalPosition{0};
};

}  // namespace mibbo::characters
