/*
 * Runs a living room ride from touch to finish, leaving what is particular to each prop to
 * `Prepare`, `GetOn` and `GetOff`. One routine holds the motion claim, the touch lock and the
 * speech bubble throughout, and hands the camera over and back.
 */
#include "rooms/living_room/livingroom_ride.h"

#include "characters/character_names.h"
#include "characters/movement/player_movement.h"
#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/acting/character_motion.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

void LivingroomRide::Describe(Fields<LivingroomRide>& fields) {
    fields("m_CameraBoundaryFollow", &LivingroomRide::m_CameraBoundaryFollow).Required();
    fields("m_TouchSound", &LivingroomRide::m_TouchSound).Required();
    fields("m_SoundDelayTime", &LivingroomRide::m_SoundDelayTime);
    fields("m_AnimDelayTime", &LivingroomRide::m_AnimDelayTime);
    fields("m_EndPosition", &LivingroomRide::m_EndPosition);
}

void LivingroomRide::OnStart() {
    // Inactive objects count too, since the player's object can be switched off, as the horse
    // does.
    if (const auto player = Scenes::FindWithTag(characters::kPlayerTag, Inactive::Include))
        m_Player = player->Get<characters::PlayerMovement>();
}

void LivingroomRide::OnTouch(Vec3) {
    if (!m_Player || !shell::CommonUtilities::CheckTouchable() || MotionClaim::IsTaken()) return;
    LogObjectTouch(Object());
    StartRoutine(CorDoInteraction());
}

Routine LivingroomRide::CorDoInteraction() {
    // Held by scope until the routine ends, which makes `OnTouch` refuse another ride meanwhile.
    const MotionClaim claim;
    shell::CommonUtilities::canTouch = false;
    HoldSpeechBubble();
    Prepare();
    co_await TeleportTo(m_Player, m_EndPosition);

    m_CameraBoundaryFollow->target = &GetOn();
    co_await Seconds(m_SoundDelayTime);
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlaySound(m_TouchSound);
    // Both delays count from `GetOn`: with 0.5 for the sound and 3 for the ride, 2.5 seconds
    // remain here.
    co_await Seconds(m_AnimDelayTime - m_SoundDelayTime);

    // Comes first because it may have to reactivate Mibbo's object before he is turned and his
    // agent enabled.
    GetOff();
    m_CameraBoundaryFollow->target = &m_Player->anim->Object();
    m_Player->Object().SetRotation(m_EndPosition.rotation);
    m_Player->EnableAgent(true);
    shell::CommonUtilities::canTouch = true;
    ResumeSpeechBubble();
}

}  // namespace mibbo::rooms
