#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
}

namespace mibbo::characters {
class PlayerMovementJoystick;
}

namespace mibbo::characters::EmotionUtils {

inline constexpr float DadEmotionCameraCharacterOffsetY = 4;

/// Sad 0, angry 1, smile 2, heart 3, dance 4, hi 5, by the first of these words in the key; otherwise 0.
int GetEmotionIndex(std::string_view key);

/// Nothing when the two stand on the same spot.
std::optional<Quat> TryGetHorizontalLookRotation(const SceneObject& character, const SceneObject& target);
/// `look`, but at most that far from `start`. 0 is no bound.
Quat LimitTurn(Quat start, Quat look, float maxDegrees);
/// One frame of turning to face the target.
void TurnTowards(SceneObject& character, const SceneObject& target, float lookSpeed);

/// The length of the state that the animator has just been asked for. Takes at most 0.5 s.
Task<float> ResolveStateSeconds(Ref<Animator> animator, float defaultSeconds);
Routine CoDelayMatchingAnimatorClip(Ref<Animator> animator, float defaultSeconds);

/// Faces the player for as long as the animator's state lasts. If either object goes, there is no callback.
Routine CoLookAtPlayer(Ref<SceneObject> character, Ref<SceneObject> player, Ref<Animator> animator,
                       float lookSpeed, float defaultSeconds, std::function<void()> onComplete,
                       float maxYawDegrees);

/// Lifts the room's camera until the next tap, so that Dad's head is in view.
Routine CoDadAnimationCameraSync(Ref<PlayerMovementJoystick> playerMovementJoystick,
                                 float elevatedCharacterOffsetY);

}  // namespace mibbo::characters::EmotionUtils
