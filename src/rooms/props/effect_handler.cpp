/*
 * Turns the kind set on a prop into a handler object that performs the reaction. Callers own the
 * result through the unique_ptr and must test it before calling Handle, because a kind may have no
 * handler. A new kind needs a value in EffectType, its name in the MIBBO_ENUM list beside it, and
 * a case in this switch.
 */
#include "rooms/props/effect_handler.h"

#include "rooms/props/character_handlers.h"
#include "rooms/props/leaving_handlers.h"
#include "rooms/props/motion_handlers.h"

namespace mibbo::rooms {

std::unique_ptr<IEffectHandler> EffectHandlerFactory::GetHandler(
    CommonTouchableSystem::EffectType effectType) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind that was added without a case.
    switch (effectType) {
        using enum CommonTouchableSystem::EffectType;
        case Motion: return std::make_unique<MotionEffectHandler>();
        case Particle: return std::make_unique<ParticleEffectHandler>();
        case Activity_Tooth: return std::make_unique<ActivityToothEffectHandler>();
        case Activity_Shower: return std::make_unique<ActivityShowerEffectHandler>();
        case Motion_WaterGun: return std::make_unique<MotionWaterGunEffectHandler>();
        case Motion_Reward: return std::make_unique<MotionRewardEffectHandler>();
        case Video_Linked: return std::make_unique<VideoLinkedEffectHandler>();
        case Video_LinkedAlt: return std::make_unique<VideoLinkedAltEffectHandler>();
        case Charcter_Perfume: return std::make_unique<CharacterPerfumeHandler>();
        case Charcter_Poo: return std::make_unique<CharacterPooHandler>();
        case Charcter_Difu: return nullptr;
        case Portal: return std::make_unique<PortalTouch>();
        case Charcter_BabyRoom: return std::make_unique<CharacterBabyRoomHandler>();
        case Motion_With_Particle: return std::make_unique<MotionWithParticleEffectHandler>();
        case RandomMotion: return std::make_unique<RandmoMotionEffectHandler>();
        case Motion_With_Toggle_Particle: return std::make_unique<MotionWithToggleParticleEffectHandler>();
        case Game: return std::make_unique<GameHandler>();
    }
    // Reached by a value outside the named kinds, such as a number cast to the enum; it gives the
    // same null as Charcter_Difu.
    return nullptr;
}

}  // namespace mibbo::rooms
