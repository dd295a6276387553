/*
 * Answers an emotion with the family member's own animation and sound. PlayEmotion first checks
 * area and distance, then starts up to two independent routines: Answer acts and may go on to the
 * idle sound, while LookAt turns the object and afterwards restores the heading stored on
 * creation. A character matched by the name fragment gets the camera routine instead of LookAt.
 */
#include "characters/family/family_emotion_control.h"

#include "characters/emotions/emotion_sound.h"
#include "characters/emotions/emotion_utils.h"
#include "characters/family/emotion_area.h"
#include "characters/movement/player_movement_joystick.h"
#include "engine/animation/animator.h"

namespace mibbo::characters {

MIBBO_REGISTER(FamilyEmotionControl);

void FamilyEmotionControl::Describe(Fields<FamilyEmotionControl>& fields) {
    fields.Inline(&FamilyEmotionControl::actor);
    fields("emotionArea", &FamilyEmotionControl::emotionArea);
    fields("useIdle", &FamilyEmotionControl::useIdle);
    fields("lookAtDistance", &FamilyEmotionControl::lookAtDistance);
    fields("lookMode", &FamilyEmotionControl::lookMode);
    fields("maxYawTowardPlayerDegrees", &FamilyEmotionControl::maxYawTowardPlayerDegrees);
    fields.Call("RestoreRotation", &FamilyEmotionControl::RestoreRotation);
}

void FamilyEmotionControl::OnCreate() {
    originalRotation = (actor.animator ? actor.animator->Object() : Object()).Rotation();
}

bool FamilyEmotionControl::CanPlayEmotion(const SceneObject& player) const {
    if (emotionArea && !emotionArea->IsPlayerInArea()) return false;
    return glm::distance(Object().Position(), player.Position()) <= lookAtDistance;
}

void FamilyEmotionControl::PlayEmotion(const SceneObject& playerTransform, std::string_view emotionKey,
                                       Ref<SceneObject> mibbobObj,
                                       Ref<PlayerMovementJoystick> playerMovementJoystick) {
    if (!CanPlayEmotion(playerTransform)) return;
    playEmotionCor.Stop();
    // The key is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    playEmotionCor = StartRoutine(Answer(std::string(emotionKey)));
    if (!mibbobObj) return;

    if (Object().Name().find(DadCharacterNameFragment) == std::string::npos) {
        // Stopping a turn skips its RestoreRotation, but the next one still ends at the right
        // heading, since originalRotation is taken only once.
        lookAtRoutine.Stop();
        lookAtRoutine = StartRoutine(LookAt(mibbobObj));
    } else if (playerMovementJoystick && !dadCameraSyncCor.IsRunning()) {
        dadCameraSyncCor = StartRoutine(EmotionUtils::CoDadAnimationCameraSync(
            playerMovementJoystick, EmotionUtils::DadEmotionCameraCharacterOffsetY));
    }
}

Routine FamilyEmotionControl::Answer(std::string emotionKey) {
    if (actor.emotionSound) actor.emotionSound->StopPlayback();
    if (!actor.Play(emotionKey) || !useIdle || !actor.emotionSound) co_return;
    co_await EndOfFrame{};
    // The length is read only after the frame has ended, when the animator has had time to act on
    // Play.
    if (actor.animator) co_await Seconds{actor.animator->CurrentState().lengthSeconds};
    actor.emotionSound->PlaySound({}, true);
}

Routine FamilyEmotionControl::LookAt(Ref<SceneObject> player) {
    constexpr float kLookSpeed = 5;
    if (lookMode == FamilyEmotionLookMode::InstantRotationOffsetFromOriginal) {
        // With no horizontal direction to the player, the original heading stands in, which makes
        // the turn zero.
        const Quat look =
            EmotionUtils::TryGetHorizontalLookRotation(Object(), *player).value_or(originalRotation);
        // The limit counts from the original heading, not the present one, so repeated answers
        // cannot add up to a larger turn.
        Object().SetRotation(EmotionUtils::LimitTurn(originalRotation, look, maxYawTowardPlayerDegrees));
        co_await EmotionUtils::CoDelayMatchingAnimatorClip(actor.animator, DefaultLookAtClipFallbackSeconds);
    } else {
        const bool clamped = lookMode == FamilyEmotionLookMode::SmoothTowardPlayerClampedYaw;
        co_await EmotionUtils::CoLookAtPlayer(Object(), player, actor.animator, kLookSpeed,
                                              DefaultLookAtClipFallbackSeconds, nullptr,
                                              clamped ? maxYawTowardPlayerDegrees : 0);
    }
    RestoreRotation();
}

}  // namespace mibbo::characters
