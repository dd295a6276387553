/*
 * Shows a burst at a prize's arrival: a particle system is picked, placed and switched on, a sound
 * starts, and a timer of the system's own duration switches it off again. RewardParticleCtrl draws
 * on a shared list chosen by room and by wall or floor, and drops requests while one burst runs.
 * ParticlePlayer has a single system, keeps no such guard and leaves its position alone.
 */
#include "rewards/display/reward_particles.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/sound/orv_sound_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::rewards {
namespace {

struct RoomEffects {
    int wall;
    int floor;
};
// The row is the room's index and the values are positions in particleSystems: room 2 plays 7 on a
// wall and 1 on the floor, so that list must reach index 7.
constexpr RoomEffects kEffectsByRoom[] = {{4, 0}, {4, 1}, {7, 1}, {5, 2}, {4, 2}};
constexpr Vec3 kWallOffset{0.25f, -0.15f, 0};
constexpr Vec3 kFloorOffset{0, 0.05f, 0};

int EffectFor(int sceneIndex, bool isWallReward) {
    if (sceneIndex < std::ssize(kEffectsByRoom))
        return isWallReward ? kEffectsByRoom[sceneIndex].wall : kEffectsByRoom[sceneIndex].floor;
    // Reached from index 5 up when particleSystems is longer than this table; PlayParticle has
    // already turned negatives away.
    Log::Warning("[RewardParticleCtrl] Unknown sceneIndex: {}, fallback to 0", sceneIndex);
    return 0;
}

void PlayRewardSound() {
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::RewardGet);
}

}  // namespace

void RewardParticleCtrl::Describe(Fields<RewardParticleCtrl>& fields) {
    fields("particleSystems", &RewardParticleCtrl::particleSystems);
}
MIBBO_REGISTER(RewardParticleCtrl);

void RewardParticleCtrl::PlayParticle(int sceneIndex, bool isWallReward, Vec3 targetPos) {
    if (isPlaying) return;
    if (sceneIndex < 0 || sceneIndex >= std::ssize(particleSystems))
        return Log::Error("Invalid particle system index");

    currentParticleSystem = particleSystems.at(EffectFor(sceneIndex, isWallReward));
    // Held until DisableParticle clears it, so a second prize in that time gets neither burst nor
    // sound.
    isPlaying = true;
    currentParticleSystem->Object().SetPosition(targetPos + (isWallReward ? kWallOffset : kFloorOffset));
    // The bursts fan out across the view, and the kitchen is seen along another axis than the other rooms.
    if (const auto camera = Camera::Main())
        currentParticleSystem->Object().SetEuler({0, camera->Object().Euler().y, 0});
    currentParticleSystem->Object().SetActive(true);
    PlayRewardSound();
    StartAfter(currentParticleSystem->Duration(), [this] { DisableParticle(); });
}

void RewardParticleCtrl::DisableParticle() {
    if (!currentParticleSystem) return;
    currentParticleSystem->Object().SetActive(false);
    isPlaying = false;
}

void ParticlePlayer::Describe(Fields<ParticlePlayer>& fields) {
    fields("m_particleSystem", &ParticlePlayer::m_particleSystem);
}
MIBBO_REGISTER(ParticlePlayer);

void ParticlePlayer::PlayRewardParticle() {
    // Without a system there is no sound either.
    if (!m_particleSystem) return;
    PlayRewardSound();
    m_particleSystem->Object().SetActive(true);
    m_particleSystem->Play();
    StartAfter(m_particleSystem->Duration(), [this] { DisableParticle(); });
}

void ParticlePlayer::DisableParticle() {
    if (m_particleSystem) m_particleSystem->Object().SetActive(false);
}

}  // namespace mibbo::rewards
