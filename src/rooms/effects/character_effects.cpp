#include "rooms/effects/character_effects.h"

#include "characters/movement/player_movement.h"
#include "characters/movement/player_movement_joystick.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/acting/character_motion.h"

namespace mibbo::rooms {

using characters::PlayerMovement;
using characters::PlayerMovementJoystick;

void StandInEffect::Describe(Fields<StandInEffect>& fields) {
    fields("playerCharacter", &StandInEffect::playerCharacter);
    fields("perfumeCharacter", &StandInEffect::perfumeCharacter);
    fields("perfumeAnimator", &StandInEffect::perfumeAnimator);
    fields("animationTrigger", &StandInEffect::animationTrigger);
    fields("endPosition", &StandInEffect::endPosition);
    fields("hideSelf", &StandInEffect::hideSelf);
    fields("spawnPoint", &StandInEffect::spawnPoint);
}

void StandInEffect::Handle() {
    if (CanHandle()) performance = StartRoutine(Perform());
}

bool StandInEffect::CanHandle() const {
    if (spawnPoint && !IsPlayerInsidePerfumeZone()) return false;
    if (!perfumeCharacter) {
        Log::Error("perfumeCharacter is null");
        return false;
    }
    if (!playerCharacter || !HasMovement()) {
        Log::Error("playerMovement is null");
        return false;
    }
    return !MotionClaim::IsTaken();
}

bool StandInEffect::IsPlayerInsidePerfumeZone() const {
    return playerCharacter && IsInsideZone(*playerCharacter, spawnPoint);
}

EndPosition StandInEffect::Destination() const {
    return endPosition.value_or(EndPosition{perfumeCharacter->Position(), perfumeCharacter->Rotation()});
}

void StandInEffect::ShowSelf(bool shown) const {
    if (hideSelf) ShowProp(Object(), shown, perfumeCharacter, spawnPoint ? spawnPoint->Name() : "");
}

Routine StandInEffect::PlayMotion(std::string logTag) const {
    if (!perfumeAnimator) co_return Log::Warning("[{}] Animator reference is null.", logTag);
    if (const auto prop = Object().Get<TouchableEffectSystem>()) prop->PlaySound();
    perfumeAnimator->SetTrigger(animationTrigger);
    co_await WatchUntilIdle(perfumeAnimator, animationTrigger);
}

void TeleportMotionEffect::Describe(Fields<TeleportMotionEffect>& fields) {
    fields.Inherit<StandInEffect>();
    fields("teleportParticleData", &TeleportMotionEffect::teleportParticleData);
    fields("collaborationAnimator", &TeleportMotionEffect::collaborationAnimator);
}
MIBBO_REGISTER(TeleportMotionEffect);

bool TeleportMotionEffect::HasMovement() const {
    return playerCharacter->Find<PlayerMovement>();
}

Routine TeleportMotionEffect::Perform() {
    const MotionClaim claim;
    HoldSpeechBubble();
    const EndPosition pose = Destination();
    co_await playerCharacter->Get<PlayerMovement>()->TeleportAndHiddenCharacter(
        pose.position, pose.rotation, teleportParticleData, [this] { return PerfumeMotionPlay(); });
    ResumeSpeechBubble();
}

Routine TeleportMotionEffect::PerfumeMotionPlay() {
    ShowSelf(false);
    perfumeCharacter->SetActive(true);
    if (collaborationAnimator) collaborationAnimator->SetTrigger(kMotionTrigger);
    co_await PlayMotion("CharacterTeleportMontionEffect");
    perfumeCharacter->SetActive(false);
    ShowSelf(true);
}

void CharacterMotionEffect::Describe(Fields<CharacterMotionEffect>& fields) {
    fields.Inherit<StandInEffect>();
    fields("linkedAnimator", &CharacterMotionEffect::linkedAnimator);
    fields("linkedParticle", &CharacterMotionEffect::linkedParticle);
    fields("linkedPosition", &CharacterMotionEffect::linkedPosition);
}
MIBBO_REGISTER(CharacterMotionEffect);

bool CharacterMotionEffect::HasMovement() const {
    return playerCharacter->Find<PlayerMovementJoystick>();
}

Routine CharacterMotionEffect::Perform() {
    const MotionClaim claim;
    const auto playerMovement = playerCharacter->Get<PlayerMovementJoystick>();
    const StandIn standIn{playerCharacter, perfumeCharacter};
    HoldSpeechBubble();
    co_await TeleportTo(playerMovement, Destination());

    standIn.StepIn();
    ShowSelf(false);
    PlayLinkedAt(LinkedPosition::Start);
    co_await PlayMotion("CharacterMotionEffect");
    ShowSelf(true);
    PlayLinkedAt(LinkedPosition::End);
    standIn.StepOut();
    playerMovement->EnableAgent(true);
}

void CharacterMotionEffect::PlayLinkedAt(LinkedPosition position) const {
    if (position != linkedPosition) return;
    if (linkedAnimator) linkedAnimator->SetTrigger(kMotionTrigger);
    PlayParticles(linkedParticle);
}

void CharacterMotionEffect::PlayLeadAnimation() {
    // A hidden animator would keep the trigger, and play the hint in place of its next motion.
    if (perfumeAnimator && perfumeAnimator->IsRunning() && !IsPerforming())
        perfumeAnimator->SetTrigger(kLeadTrigger);
}

}  // namespace mibbo::rooms
