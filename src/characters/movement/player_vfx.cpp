/*
 * Plays the particle bursts of a teleport, either where the effect object hangs under the
 * character or at a pose in the world. Both ways end in Burst, which shows a particle system for
 * one duration and then hides it.
 */
#include "characters/movement/player_vfx.h"

#include "engine/particles/particle_system.h"

namespace mibbo::characters {

MIBBO_REGISTER(PlayerVFX);

void TeleportParticleData::Describe(Fields<TeleportParticleData>& fields) {
    fields("position", &TeleportParticleData::position);
    fields("rotation", &TeleportParticleData::rotation);
    fields("localScale", &TeleportParticleData::localScale);
}

void PlayerVFX::Describe(Fields<PlayerVFX>& fields) {
    fields("m_TeleportIn", &PlayerVFX::m_TeleportIn).Required();
    fields("m_TeleportOut", &PlayerVFX::m_TeleportOut).Required();
}

void PlayerVFX::OnStart() {
    m_PlayerTransform = Object().Parent();
    m_OriginalPosition = Object().LocalPosition();
}

Routine PlayerVFX::Burst(Ref<ParticleSystem> particles) {
    particles->Object().SetActive(true);
    particles->Play();
    co_await Seconds{particles->Duration()};
    particles->Object().SetActive(false);
}

Routine PlayerVFX::BurstAt(Ref<ParticleSystem> particles, TeleportParticleData pose) {
    // Detached first, so that the local pose set next is a world pose and the burst stays put if
    // the character moves.
    Object().SetParent(nullptr);
    Object().SetLocalPose(pose.position, pose.rotation, pose.localScale);
    co_await Burst(particles);
    Object().SetParent(m_PlayerTransform.Get());
    // Set after the parent, because the stored offset is relative to the character.
    Object().SetLocalPose(m_OriginalPosition, kNoRotation, Vec3{1});
}

}  // namespace mibbo::characters
