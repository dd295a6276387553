/*
 * Turns a touch on a prop into an effect, a sound and an event. The prop either reacts on the spot
 * or, with `m_UseTeleport` and a player to move, closes the touch lock, brings him over and reacts
 * then. Both routes meet in `React`, which stores the return pose before it runs the handler for
 * `effectType`. The teleport routes end in `UnlockAfterReaction`, which opens the lock when the
 * motion is over.
 */
#include "rooms/props/common_touchable_system.h"

#include "characters/movement/player_movement.h"
#include "engine/scene/scenes.h"
#include "rooms/acting/character_motion.h"
#include "rooms/portals/player_return_position.h"
#include "rooms/props/effect_handler.h"
#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

namespace CommonUtilities = shell::CommonUtilities;

// The strings are the keys that content is written with, so each has to stay as it is spelt unless
// the content changes too.
void CommonTouchableSystem::Describe(Fields<CommonTouchableSystem>& fields) {
    using Prop = CommonTouchableSystem;
    fields.Inherit<PropSound>();
    fields("effectType", &Prop::effectType);
    fields("BlocksPlayerMove", &Prop::BlocksPlayerMove);
    fields("onTouched", &Prop::onTouched);
    fields("animator", &Prop::animator);
    fields("animationTrigger", &Prop::animationTrigger);
    fields("effectParticleSystem", &Prop::effectParticleSystem);
    fields("tissueFirstAnimationTrigger", &Prop::tissueFirstAnimationTrigger);
    fields("tissueSecoundAnimationTrigger", &Prop::tissueSecoundAnimationTrigger);
    fields("isTissueDown", &Prop::isTissueDown);
    fields("waterGunparticleSystemDaddy", &Prop::waterGunparticleSystemDaddy);
    fields("waterGunparticleSystemMother", &Prop::waterGunparticleSystemMother);
    fields("gameSceneName", &Prop::gameSceneName);
    fields("m_UseGamePlayer", &Prop::m_UseGamePlayer);
    fields("objectKey", &Prop::objectKey);
    fields("m_UseTeleport", &Prop::m_UseTeleport);
    fields("m_NeedToHideCharacter", &Prop::m_NeedToHideCharacter);
    fields("m_TeleportData", &Prop::m_TeleportData);
    fields("m_TeleportParticleData", &Prop::m_TeleportParticleData);
    fields("playerCharacter", &Prop::playerCharacter);
    fields("perfumeCharacter", &Prop::perfumeCharacter);
    fields("perfumeAnimator", &Prop::perfumeAnimator);
    fields("disableobj0", &Prop::disableobj0);
    fields("disableobj1", &Prop::disableobj1);
    fields("disableobj2", &Prop::disableobj2);
    fields("disableobj3", &Prop::disableobj3);
    fields("perfumeGreen", &Prop::perfumeGreen);
    fields("perfumeYellow", &Prop::perfumeYellow);
    fields("perfumeBlue", &Prop::perfumeBlue);
    fields("mibboPerfumeGreen", &Prop::mibboPerfumeGreen);
    fields("mibboPerfumeYellow", &Prop::mibboPerfumeYellow);
    fields("mibboPerfumeBlue", &Prop::mibboPerfumeBlue);
    fields("charcterAnimationTriggerYel", &Prop::charcterAnimationTriggerYel);
    fields("charcterAnimationTriggerGreen", &Prop::charcterAnimationTriggerGreen);
    fields("charcterAnimationTriggerBlue", &Prop::charcterAnimationTriggerBlue);
    fields("mibboPerfumeSpawnPoint", &Prop::mibboPerfumeSpawnPoint);
    fields("hideSelf", &Prop::hideSelf);
    fields("m_EndPosition", &Prop::m_EndPosition);
}
MIBBO_REGISTER(CommonTouchableSystem);

void CommonTouchableSystem::OnStart() {
    // He may be inactive when the room starts. If there is no player at all, `playerMovement`
    // stays empty and each touch takes the direct route.
    if (const auto player = Scenes::FindWithTag("Player", Inactive::Include))
        playerMovement = player->Get<characters::PlayerMovement>();
}

void CommonTouchableSystem::OnTouch() {
    if (!CommonUtilities::CheckTouchable()) return;
    // A teleporting prop with nobody to move still reacts, just without the teleport.
    if (!m_UseTeleport || !playerMovement) return HandleTouch();
    // Tested before the lock is closed: returning after that would leave it closed, with no
    // routine started to open it.
    if (MotionClaim::IsTaken()) return;

    // Closed before the routine starts, so that no second touch gets in while he is on his way.
    CommonUtilities::canTouch = false;
    StartRoutine(m_NeedToHideCharacter ? CorHandleTouch() : TeleportAndHandleTouch());
    playerMovement->EnableAgent(true);
}

void CommonTouchableSystem::HandleTouch() {
    React();
    LogObjectTouchToFirebase();
}

void CommonTouchableSystem::React() {
    // Again here, because after a teleport it is only now that a load may start.
    PlayerReturnPosition::StoreFor(Object());
    // The handler comes first, and so may choose the sound.
    if (const auto handler = EffectHandlerFactory::GetHandler(effectType)) {
        // A handler that leaves the room may destroy this object.
        const Ref<SceneObject> object = Object();
        Faults::Guard(object, [&] { handler->Handle(*this); });
    }
    PlaySound();
    onTouched.Emit();
}

Routine CommonTouchableSystem::TeleportAndHandleTouch() {
    co_await TeleportTo(playerMovement, m_TeleportData);
    HandleTouch();
    co_await UnlockAfterReaction();
}

Routine CommonTouchableSystem::CorHandleTouch() {
    // The reaction goes in as a callback that is itself a routine, so the teleport decides when it
    // runs, and the unlocking waits for the whole of it.
    co_await playerMovement->TeleportAndHiddenCharacter(m_TeleportData.position, m_TeleportData.rotation,
                                                        m_TeleportParticleData,
                                                        [this] { return CorHandleTouchCallback(); });
    co_await UnlockAfterReaction();
}

Routine CommonTouchableSystem::CorHandleTouchCallback() {
    co_await NextFrame();
    // Calls `React` rather than `HandleTouch`, so a touch on this route is not logged.
    React();
}

// Waits out whatever the reaction has started. A claimed motion counts first, and only without one
// does the prop's own clip. A looping clip has no end to wait for, so it does not hold the lock.
Routine CommonTouchableSystem::UnlockAfterReaction() {
    // Gives the reaction a frame to take effect before the claim and the animator's state are
    // read.
    co_await NextFrame();
    if (MotionClaim::IsTaken()) {
        co_await While{MotionClaim::IsTaken};
    } else if (const auto state = animator ? animator->CurrentState() : AnimatorStateInfo{}; !state.loops) {
        // What is left of the clip: 2 seconds long and 0.25 played leaves 2 * 0.75 = 1.5 seconds.
        // The clamp turns a time past 1 into no wait instead of a negative one.
        co_await Seconds(state.lengthSeconds * (1 - Clamp01(state.normalizedTime)));
    }
    // The perfume or toilet routine may have opened the lock already, and setting it again changes
    // nothing.
    CommonUtilities::canTouch = true;
}

void CommonTouchableSystem::LogObjectTouchToFirebase() const {
    LogPropTouch(Object());
}

void CommonTouchableSystem::ResetHairColor() const {
    // The first one set is used: the animator's own object, then `perfumeCharacter`, then
    // `playerCharacter`.
    const Ref<SceneObject> figure = perfumeAnimator    ? Ref<SceneObject>(perfumeAnimator->Object())
                                    : perfumeCharacter ? perfumeCharacter
                                                       : playerCharacter;
    if (!figure) return;
    for (const char* layer : {"ch_baby_GRP/baby_hair1_color", "ch_baby_GRP/baby_hair2_color"}) {
        // A figure that lacks one of the layers is left alone there, and the other layer is still
        // hidden.
        if (const auto hair = figure->FindChild(layer)) hair->SetActive(false);
    }
}

}  // namespace mibbo::rooms
