/*
 * A touch advances one animator parameter, plays a sound and ends the interaction once the
 * resulting motion has run. With a character, `FetchCharacter` first brings the player to
 * `m_EndPosition` and starts the matching motion, then runs the same `CorDoInteraction` as a prop
 * on its own. `EndInteraction` closes both paths and gives the player back only if one was found.
 * `isPlayingAnim` keeps a second routine from starting meanwhile.
 */
#include "rooms/interactions/interaction_anim.h"

#include "characters/movement/player_movement.h"
#include "engine/scene/scenes.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/acting/hand_parts.h"
#include "shell/widgets/anim_preset.h"

namespace mibbo::rooms {
namespace {

constexpr Vec3 kBesideThePiano{20.35f, -0.1811822f, -13.18f};
/// Long enough for the animator to be in the state whose length is wanted.
constexpr float kSettleSeconds = 0.1f;

// Counts up and starts over at `maximum`. With a maximum of 3, touches send 1, 2 and 3; the third
// answers true and stores 0, so the next sends 1. The animator itself is not sent the 0.
template <class Number>
bool Count(const AnimParam& param, Number& value, Number maximum) {
    param.animator->SetFloat(param.animParamName, static_cast<float>(++value));
    if (value < maximum) return false;
    value = 0;
    return true;
}

}  // namespace

void AnimParam::Describe(Fields<AnimParam>& fields) {
    fields("animParamType", &AnimParam::animParamType);
    fields("animator", &AnimParam::animator);
    fields("animParamName", &AnimParam::animParamName);
    fields("parameterValueBool", &AnimParam::parameterValueBool);
    fields("parameterValueFloat", &AnimParam::parameterValueFloat);
    fields("parameterValueFloatMax", &AnimParam::parameterValueFloatMax);
    fields("parameterValueInt", &AnimParam::parameterValueInt);
    fields("parameterValueIntMax", &AnimParam::parameterValueIntMax);
}

// True only when a count has reached its maximum, which is the cue for the reset sound. Triggers
// and bools never answer true.
bool AnimParam::Advance() {
    switch (animParamType) {
        case AnimParamType::Trigger: animator->SetTrigger(animParamName); break;
        case AnimParamType::Bool:
            parameterValueBool = !parameterValueBool;
            animator->SetBool(animParamName, parameterValueBool);
            break;
        case AnimParamType::Float: return Count(*this, parameterValueFloat, parameterValueFloatMax);
        case AnimParamType::Int: return Count(*this, parameterValueInt, parameterValueIntMax);
    }
    return false;
}

void InteractionAnim::Describe(Fields<InteractionAnim>& fields) {
    fields.Inherit<InteractionObject>();
    fields("m_AnimParam", &InteractionAnim::m_AnimParam);
    fields("m_WithCharacter", &InteractionAnim::m_WithCharacter);
    fields("m_OtherAnim", &InteractionAnim::m_OtherAnim);
    fields("m_AnimatorControllerIndex", &InteractionAnim::m_AnimatorControllerIndex);
    fields("m_OtherAnimName", &InteractionAnim::m_OtherAnimName);
    fields("m_EndPosition", &InteractionAnim::m_EndPosition);
}
MIBBO_REGISTER(InteractionAnim);

void InteractionAnim::OnCreate() {
    if (!m_AnimParam.animator) m_AnimParam.animator = Object().Get<Animator>();
}

void InteractionAnim::OnStart() {
    if (!m_WithCharacter) return;
    // Inactive objects are searched too, so a player who is hidden at the start is found. If there
    // is none, the prop plays alone.
    if (const auto player = Scenes::FindWithTag("Player", Inactive::Include))
        m_PlayerMovement = player->Get<characters::PlayerMovement>();
}

void InteractionAnim::OnTouch(Vec3 point) {
    // A claim held while this prop is idle belongs to another motion. During its own motion the
    // touch passes, reaches the base class and stops at the test below.
    const bool mibboIsElsewhere = m_PlayerMovement && MotionClaim::IsTaken() && !isPlayingAnim;
    if (!CheckTouchable() || mibboIsElsewhere) return;
    InteractionObject::OnTouch(point);
    if (isPlayingAnim) return;
    isPlayingAnim = true;
    HoldSpeechBubble();
    m_CorDoInteraction = StartRoutine(m_PlayerMovement ? FetchCharacter() : CorDoInteraction());
}

Routine InteractionAnim::FetchCharacter() {
    // A local of the routine, so Mibbo stays claimed through the teleport, the motion and the
    // release at its end.
    const MotionClaim claim;
    ShowHandParts(m_PlayerMovement->Object(), false);
    co_await TeleportTo(m_PlayerMovement, m_EndPosition);
    PlayWithOtherAnim();
    co_await CorDoInteraction();
}

void InteractionAnim::PlayWithOtherAnim() const {
    if (!m_OtherAnim) return;
    m_OtherAnim->SetAnimatorController(m_AnimatorControllerIndex);
    m_OtherAnim->SetTrigger(m_OtherAnimName);
}

Routine InteractionAnim::CorDoInteraction() {
    const Ref<Animator> animator = m_AnimParam.animator;
    // A prop without an animator skips the advance, and its motion length below is taken as 0.
    const bool wrapped = animator && m_AnimParam.Advance();
    PlaySound(wrapped && m_ResetSound ? m_ResetSound : m_TouchSound);
    ShowFxCam(true);
    // The trigger has only just been set, so the length is read after this pause. A motion of 2 s
    // with an added delay of 0.5 s ends about 2.6 s after the touch on a prop without a character.
    co_await Seconds(kSettleSeconds);
    const float motionSeconds = animator ? animator->CurrentState().lengthSeconds : 0;
    co_await Seconds(motionSeconds + m_AdditionalDelayTime);
    EndInteraction();
}

void InteractionAnim::EndInteraction() {
    InteractionObject::EndInteraction();
    if (m_PlayerMovement) ReleaseCharacter();
}

// Undoes what `FetchCharacter` and `PlayWithOtherAnim` changed: the controller is reset and the
// hand parts are shown again. Any new change to the player made there needs its counterpart here.
void InteractionAnim::ReleaseCharacter() {
    if (m_OtherAnim) m_OtherAnim->ResetAnimatorController();
    m_PlayerMovement->EnableAgent(true);
    ShowHandParts(m_PlayerMovement->Object(), true);
    if (Object().Name().find("zelppiano") != std::string::npos)
        m_PlayerMovement->Object().SetPosition(kBesideThePiano);
}

}  // namespace mibbo::rooms
