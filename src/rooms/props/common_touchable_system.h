#pragma once

#include "characters/movement/player_vfx.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/event.h"
#include "rooms/acting/end_position.h"
#include "rooms/props/prop_sound.h"

namespace mibbo::characters {
class PlayerMovement;
}

namespace mibbo::rooms {

/// A prop whose reaction is one of the kinds in `EffectType`; the handler of that kind reads the fields here.
///
/// One that first brings Mibbo to it closes the touch lock, and opens it again when its reaction is over.
class CommonTouchableSystem final : public Component, public PropSound {
public:
    enum class EffectType {
        Motion,
        Particle,
        Activity_Tooth,
        Activity_Shower,
        Motion_WaterGun,
        Motion_Reward,
        Video_Linked,
        Video_LinkedAlt,
        Charcter_Perfume,
        Charcter_Poo,
        Charcter_Difu,
        Portal,
        Charcter_BabyRoom,
        Motion_With_Particle,
        RandomMotion,
        Motion_With_Toggle_Particle,
        Game,
    };

    static void Describe(Fields<CommonTouchableSystem>& fields);

    void OnTouch();
    /// The reaction itself, without the lock or the teleport.
    void HandleTouch();
    void PlaySound() const { Play(Object()); }
    void LogObjectTouchToFirebase() const;
    /// Washes the perfumes' colours out of Mibbo's sprout.
    void ResetHairColor() const;

    EffectType effectType = EffectType::Motion;
    bool BlocksPlayerMove = true;
    Event<> onTouched;

    Ref<Animator> animator;
    std::string animationTrigger = "PlayAnimation";
    Ref<ParticleSystem> effectParticleSystem;

    std::string tissueFirstAnimationTrigger = "TissuePlayAnimationFirst";
    std::string tissueSecoundAnimationTrigger = "TissuePlayAnimationSecond";
    bool isTissueDown = false;

    Ref<ParticleSystem> waterGunparticleSystemDaddy, waterGunparticleSystemMother;

    /// With `m_UseGamePlayer`, the key of a game's data.
    std::string gameSceneName;
    bool m_UseGamePlayer = false;
    std::string objectKey;

    bool m_UseTeleport = false;
    /// Not for a kind that shows a stand-in: Mibbo would reappear beside it.
    bool m_NeedToHideCharacter = false;
    TeleportData m_TeleportData;
    characters::TeleportParticleData m_TeleportParticleData;

    Ref<SceneObject> playerCharacter;
    /// The stand-in, and its animator.
    Ref<SceneObject> perfumeCharacter;
    Ref<Animator> perfumeAnimator;
    /// Hidden while the stand-in acts: the first for a perfume, all four for the toilet.
    Ref<SceneObject> disableobj0, disableobj1, disableobj2, disableobj3;
    Ref<ParticleSystem> perfumeGreen, perfumeYellow, perfumeBlue;
    Ref<ParticleSystem> mibboPerfumeGreen, mibboPerfumeYellow, mibboPerfumeBlue;
    std::string charcterAnimationTriggerYel = "Play_perfume_yel";
    std::string charcterAnimationTriggerGreen = "Play_perfume_green";
    std::string charcterAnimationTriggerBlue = "Play_perfume_blue";  ///< The toilet's too.
    Ref<SceneObject> mibboPerfumeSpawnPoint;
    bool hideSelf = false;
    EndPosition m_EndPosition;

    Ref<characters::PlayerMovement> playerMovement;

private:
    void OnStart() override;
    void React();
    Routine TeleportAndHandleTouch();
    Routine CorHandleTouch();
    Routine CorHandleTouchCallback();
    Routine UnlockAfterReaction();
};

MIBBO_ENUM(CommonTouchableSystem::EffectType, Motion, Particle, Activity_Tooth, Activity_Shower,
           Motion_WaterGun, Motion_Reward, Video_Linked, Video_LinkedAlt, Charcter_Perfume, Charcter_Poo,
           Charcter_Difu, Portal, Charcter_BabyRoom, Motion_With_Particle, RandomMotion,
           Motion_With_Toggle_Particle, Game);

}  // namespace mibbo::rooms
