/*
 * Drives the character from a joystick, whose direction goes through HandleDragMovement to the
 * shared Steer, while touches are still tracked for taps and drags. On start a routine waits for
 * the walkable mesh, sets up the agent and then places the character, from a pose handed over by
 * the transition manager or else at a portal. It also closes speech and emotion panels when a drag
 * begins, and swaps the idle and walk clips by key.
 */
#include "characters/movement/player_movement_joystick.h"

#include "characters/character_names.h"
#include "characters/emotions/emotion_control.h"
#include "characters/movement/player_movement.h"
#include "characters/speech/speech_bubble_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/tiny_room_follow_cam.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::characters {

MIBBO_REGISTER(PlayerMovementJoystick);

void PlayerMovementJoystick::Describe(Fields<PlayerMovementJoystick>& fields) {
    fields.Inherit<PlayerController>();
    fields("playerMovement", &PlayerMovementJoystick::playerMovement);
    fields("emotionPanel", &PlayerMovementJoystick::emotionPanel);
    fields("animationSets", &PlayerMovementJoystick::animationSets);
}

void PlayerMovementJoystick::OnStart() {
    PlayerController::OnStart();
    // The mood button belongs to the lasting interface, to which a room cannot refer.
    if (!emotionPanel) emotionPanel = Scenes::Find(EmotionControl::kButtonName, Inactive::Include);
    StartRoutine(PlaceWhenMeshIsReady());
}

void PlayerMovementJoystick::OnUpdate() {
    // Runs outside the touch check, since TrackTouch is skipped while touches are barred and would
    // miss the finger lifting.
    ForgetLiftedFinger();
    if (shell::CommonUtilities::CheckTouchable()) TrackTouch();
}

Routine PlayerMovementJoystick::PlaceWhenMeshIsReady() {
    constexpr int kTries = 20;
    constexpr float kRetrySeconds = 0.1f;
    constexpr float kSearchDistance = 10;

    co_await EndOfFrame{};
    // Twenty failed tries, each followed by a wait of 0.1 seconds, make about two seconds before
    // placement goes ahead regardless.
    for (int tries = 1; !Navigation::Sample(Object().Position(), kSearchDistance); ++tries) {
        co_await Seconds{kRetrySeconds};
        if (tries < kTries) continue;
        Log::Warning(
            "[PlayerMovementJoystick] The walkable mesh was not ready after the time-out; continuing");
        break;
    }
    if (!agent) co_return;
    SetUpAgent();
    PlayerPosition();
}

void PlayerMovementJoystick::PlayerPosition() {
    const auto transitions = shell::TransitionManager::Instance();
    if (!transitions || !transitions->playerPositionData) return PlaceAtSpawnPortal();

    // Taking the pose also empties it, so it serves one arrival only and a later one falls back to
    // the portal.
    const auto pose = *std::exchange(transitions->playerPositionData, std::nullopt);
    if (mainCamera) MoveCameraTo(pose.position, pose.rotation);
    Object().SetPose(pose.position, pose.rotation);
    if (const auto movement = Object().Get<PlayerMovement>()) movement->movementEnabled = true;
}

void PlayerMovementJoystick::MoveCameraTo(Vec3 position, Quat rotation) const {
    SceneObject& camera = mainCamera->Object();
    if (const auto follow = camera.Get<rooms::CameraBoundaryFollow>())
        camera.SetPose(position + follow->charcterOffset, rotation);
    if (const auto follow = camera.Get<rooms::TinyRoomFollowCam>()) follow->ResetToBeforeDoor();
}

void PlayerMovementJoystick::JoystickIsDragging(bool status) {
    joystickIsDraging = status;
    if (!status) return;

    // While the agent is off, a teleport or a prop directs the acting.
    if (anim && agent && agent->IsEnabled() && !IsTeleporting()) anim->Play(kLocomotionState);
    if (SpeechBubbleManager::FindHiddenByName(SpeechBubbleManager::kBubbleName)) {
        if (const auto bubbles = SpeechBubbleManager::Instance()) bubbles->HideSpeechBubble();
        EmotionControl::CloseTab();
    }
    if (!emotionPanel) return;
    if (const auto tab = emotionPanel->Get<EmotionControl>()) tab->closeTabForJoystickMove();
}

void PlayerMovementJoystick::HandleDragMovement(Vec2 input) {
    // The test is on the squared length, so input shorter than 0.00001 counts as none. This also
    // keeps normalize below from dividing by zero.
    if (glm::dot(input, input) < 1e-10f || !agent || !agent->IsEnabled() || !agent->IsOnMesh()) {
        SetAnimatorSpeed(0);
    } else {
        // Only the direction matters: (0.3, 0.4) and (0.6, 0.8) both become (0.6, 0.8) and walk at
        // the same speed.
        Steer(glm::normalize(input));
    }
}

void PlayerMovementJoystick::SetAnimationSet(std::string_view key) {
    // Keeps what follows the last underscore, so "hold_big_ball" looks for "ball". Without an
    // underscore, rfind gives npos, adding 1 wraps to 0, and the whole key is used.
    const std::string_view name = key.substr(key.rfind('_') + 1);
    // Searching from the back makes the last of several sets with the same key win. Empty entries
    // are skipped.
    const auto set = std::find_if(animationSets.rbegin(), animationSets.rend(),
                                  [&](const auto& candidate) { return candidate && candidate->key == name; });
    // An unknown name leaves the present clips as they are.
    if (set == animationSets.rend()) return Log::Warning("AnimationSet not found: {}", name);
    anim->OverrideClip(IDLE_ANIM, (*set)->idle);
    anim->OverrideClip(WALK_ANIM, (*set)->walk);
}

void PlayerMovementJoystick::ResetAnimationSet() {
    anim->OverrideClip(IDLE_ANIM, {});
    anim->OverrideClip(WALK_ANIM, {});
}

}  // namespace mibbo::characters
