/*
 * Runs one prop's reactions to a touch. An accepted touch holds the speech bubble and fires the
 * bound event, which starts one of two coroutines: one plays the prop's own effect, the other
 * borrows the player character, plays a clip with him and puts things back. Both finish in
 * EndInteraction, which releases the bubble. The second depends on what OnStart gathers: the
 * player, the controller he had then, and the camera's follower.
 */
#include "rooms/yard/yard_interaction.h"

#include "characters/character_names.h"
#include "characters/movement/player_movement.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/acting/character_motion.h"
#include "rooms/acting/hand_parts.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {
namespace {

namespace CommonUtilities = shell::CommonUtilities;

// How long the scene waits after the camera's offset has changed before the prop and Mibbo start
// to act.
constexpr float kZoomOutSeconds = 0.25f;

void Touch(const Ref<Animator>& animator) {
    if (animator) animator->SetTrigger("touch");
}

/// With no fade from the last pose, which would show Mibbo flying between the prop and the origin.
void CutTo(Animator& animator, const Asset<AnimatorController>& controller) {
    animator.SetController(controller);
    animator.Rebind();
}

// A missing animator counts as zero seconds, so it simply drops out of the maximum taken in
// RunGardenAnimation.
float StateSeconds(const Ref<Animator>& animator) {
    return animator ? animator->CurrentState().lengthSeconds : 0;
}

}  // namespace

void YardInteraction::Describe(Fields<YardInteraction>& fields) {
    fields("m_Anim", &YardInteraction::m_Anim);
    fields("m_TouchSound", &YardInteraction::m_TouchSound);
    fields("m_SoundDelayTime", &YardInteraction::m_SoundDelayTime);
    fields("m_OnClickEvent", &YardInteraction::m_OnClickEvent);
    fields("m_Particle", &YardInteraction::m_Particle);
    fields("m_NeedTouchBan", &YardInteraction::m_NeedTouchBan);
    fields("m_Player", &YardInteraction::m_Player);
    fields("m_PlayerAC", &YardInteraction::m_PlayerAC);
    fields("m_PlayerAnimName", &YardInteraction::m_PlayerAnimName);
    fields("m_EndPosition", &YardInteraction::m_EndPosition);
    fields("m_UseOtherEndPosition", &YardInteraction::m_UseOtherEndPosition);
    fields("m_OtherEndPosition", &YardInteraction::m_OtherEndPosition);
    fields("m_UseOtherFollowTarget", &YardInteraction::m_UseOtherFollowTarget);
    fields("m_OtherFollowTarget", &YardInteraction::m_OtherFollowTarget);
    fields("m_CharacterGRP", &YardInteraction::m_CharacterGRP);
    fields("m_UseZoomOut", &YardInteraction::m_UseZoomOut);
    fields("m_ZoomRange", &YardInteraction::m_ZoomRange);
    fields("m_NeedHideObject", &YardInteraction::m_NeedHideObject);
    fields("m_HideMesh", &YardInteraction::m_HideMesh);
    fields("m_UseEndMotion", &YardInteraction::m_UseEndMotion);
    fields("m_EndMotionDelay", &YardInteraction::m_EndMotionDelay);
    fields("m_UseOtherInteraction", &YardInteraction::m_UseOtherInteraction);
    fields("m_OtherInteractionAnim", &YardInteraction::m_OtherInteractionAnim);
    // The scene binds its touch event to the reactions through these names, so a rename here has
    // to be made in the scenes too.
    fields.Call("PlayParticle", &YardInteraction::PlayParticle);
    fields.Call("PlayAnimWithCharacter", &YardInteraction::PlayAnimWithCharacter);
}
MIBBO_REGISTER(YardInteraction);

void YardInteraction::OnStart() {
    // A player set in the scene wins; the search by tag is only the fallback. If neither gives
    // one, PlayAnimWithCharacter gives up at once.
    if (!m_Player) {
        if (const auto player = Scenes::FindWithTag(characters::kPlayerTag))
            m_Player = player->Get<characters::PlayerMovement>();
    }
    // ReleaseCharacter puts this controller back, so it must be read before a reaction swaps in
    // m_PlayerAC.
    if (m_Player) m_OriginAC = m_Player->anim->Controller();
    if (const auto camera = Camera::Main()) boundaryFollow = camera->Object().Get<CameraBoundaryFollow>();
}

void YardInteraction::OnTouch(Vec3) {
    // The check comes before the bubble is held, since a refused touch starts no reaction that
    // would release it.
    if (!CommonUtilities::CheckTouchable()) return;
    LogObjectTouch(Object());
    HoldSpeechBubble();
    m_OnClickEvent.Emit();
}

void YardInteraction::EndInteraction() {
    ResumeSpeechBubble();
}

void YardInteraction::PlayParticle() {
    // The flag stays set from the first line of RunParticle until just before its end, so a
    // further touch neither restarts the effect nor plays the sound twice.
    if (!m_IsPlayingAnim) StartRoutine(RunParticle());
}

Routine YardInteraction::RunParticle() {
    m_IsPlayingAnim = true;
    if (m_NeedTouchBan) CommonUtilities::canTouch = false;
    Touch(m_Anim);
    // Without a particle system there is nothing to wait for: the prop's trigger is set, no sound
    // is played, and the run ends straight away.
    if (m_Particle) {
        m_Particle->Object().SetActive(true);
        m_Particle->Play();
        co_await Seconds(m_SoundDelayTime);
        PlayTouchSound();
        // Waits only for what is left of the effect. With a duration of 3 and a sound delay of
        // 0.5, the sound comes at 0.5 and the object is hidden 2.5 seconds later, at 3.
        co_await Seconds(m_Particle->Duration() - m_SoundDelayTime);
        m_Particle->Object().SetActive(false);
    }
    if (m_NeedTouchBan) CommonUtilities::canTouch = true;
    m_IsPlayingAnim = false;
    EndInteraction();
}

void YardInteraction::PlayAnimWithCharacter() {
    // OnTouch has already held the bubble, so giving up must still go through EndInteraction.
    if (!m_Player || !boundaryFollow) return EndInteraction();
    StartRoutine(RunGardenAnimation());
}

Routine YardInteraction::RunGardenAnimation() {
    CommonUtilities::canTouch = false;
    ShowHandParts(m_Player->Object(), false);
    co_await TeleportTo(m_Player, m_EndPosition);

    if (m_UseZoomOut) {
        // The offset is moved by a difference and later moved back by the same one. From -10 with
        // a range of 1 it goes to -11 and returns to -10, so m_ZoomRange must not change in
        // between.
        boundaryFollow->charcterOffset.z -= m_ZoomRange;
        co_await Seconds(kZoomOutSeconds);
    }
    ShowMesh(false);
    Touch(m_UseOtherInteraction && m_OtherInteractionAnim ? m_OtherInteractionAnim : m_Anim);
    // Read before the target is replaced below, as the follower keeps no memory of it here.
    const Ref<SceneObject> usualTarget = boundaryFollow->target;
    if (m_UseOtherFollowTarget) {
        boundaryFollow->target = m_OtherFollowTarget;
        m_CharacterGRP->SetParent(&*m_OtherFollowTarget);
    }
    TakeCharacter();

    co_await Seconds(m_SoundDelayTime);
    PlayTouchSound();
    // Gives the prop's animator at least one frame to act on its trigger before the length of its
    // current state is read.
    co_await NextFrame();
    // The longer of the two states decides the end, less the delay already spent. With 4 seconds
    // for Mibbo, 3 for the prop and a delay of 1, this waits 3 more.
    co_await Seconds(std::max(StateSeconds(m_Player->anim), StateSeconds(m_Anim)) - m_SoundDelayTime);

    ReleaseCharacter();
    ShowMesh(true);
    if (m_UseEndMotion) {
        Touch(m_Anim);
        co_await Seconds(m_EndMotionDelay);
    }
    if (m_UseOtherFollowTarget) {
        boundaryFollow->target = usualTarget;
        // The group's earlier parent is not remembered. It is placed beside the follow target,
        // under that target's own parent.
        m_CharacterGRP->SetParent(m_OtherFollowTarget->Parent());
    }
    if (m_UseZoomOut) boundaryFollow->charcterOffset.z += m_ZoomRange;
    m_Player->EnableAgent(true);
    CommonUtilities::canTouch = true;
    EndInteraction();
}

void YardInteraction::TakeCharacter() const {
    m_Player->Object().SetPose(Vec3{0}, kNoRotation);
    CutTo(*m_Player->anim, m_PlayerAC);
    // With the default m_PlayerAnimName the state played is "ch_baby_garden_touch", which
    // m_PlayerAC must contain.
    m_Player->anim->Play("ch_baby_garden_" + m_PlayerAnimName);
    // A step of zero time applies the new state's first pose now, without moving the clip on.
    m_Player->anim->Advance(0);
}

void YardInteraction::ReleaseCharacter() const {
    ShowHandParts(m_Player->Object(), true);
    CutTo(*m_Player->anim, m_OriginAC);
    const EndPosition& end = m_UseOtherEndPosition ? m_OtherEndPosition : m_EndPosition;
    // Set after the controller is swapped and rebound, so this pose has the last word on where he
    // stands.
    m_Player->Object().SetPose(end.position, end.rotation);
}

void YardInteraction::PlayTouchSound() const {
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlaySound(m_TouchSound);
}

void YardInteraction::ShowMesh(bool shown) const {
    if (m_NeedHideObject && m_HideMesh) m_HideMesh->SetEnabled(shown);
}

}  // namespace mibbo::rooms
