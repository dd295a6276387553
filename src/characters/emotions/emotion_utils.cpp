/*
 * Helpers for acting out emotions: they map words to ids, turn characters towards each other and
 * wait out animator states. The coroutines test their Refs again after waiting, because the
 * objects may have gone by then. ResolveStateSeconds supplies the duration for both the plain
 * delay and the look-at routine, so a change to its fallback affects both.
 */
#include "characters/emotions/emotion_utils.h"

#include "characters/character_names.h"
#include "characters/movement/player_movement_joystick.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/viewport_boundary_limiter.h"

namespace mibbo::characters::EmotionUtils {

int GetEmotionIndex(std::string_view key) {
    constexpr std::pair<std::string_view, int> kWords[] = {
        {"sad", 0}, {"cry", 0}, {"angry", 1}, {"smile", 2}, {"heart", 3}, {"dance", 4}, {"hi", 5}};
    // Matching is by substring and minds the case: "crying" gives 0 through "cry", while "Smile"
    // matches no word and falls through to 0.
    for (const auto& [word, id] : kWords) {
        if (key.find(word) != std::string_view::npos) return id;
    }
    return 0;
}

std::optional<Quat> TryGetHorizontalLookRotation(const SceneObject& character, const SceneObject& target) {
    const Vec3 offset = (target.Position() - character.Position()) * Vec3{1, 0, 1};
    // This is the squared distance, so the bound is about 0.03 units. A zero offset could not be
    // normalized.
    if (glm::dot(offset, offset) <= 0.001f) return std::nullopt;
    return LookRotation(glm::normalize(offset));
}

Quat LimitTurn(Quat start, Quat look, float maxDegrees) {
    // With a turn of 90 degrees to make, a bound of 30 stops at 30, and a bound of 0 gives the
    // full 90.
    return maxDegrees > 0 ? RotateTowards(start, look, maxDegrees) : look;
}

void TurnTowards(SceneObject& character, const SceneObject& target, float lookSpeed) {
    // Covers a share of the angle that remains: at 0.02 s and a speed of 5, a tenth of it, so the
    // turn slows as it nears the target.
    if (const auto look = TryGetHorizontalLookRotation(character, target))
        character.SetRotation(Slerp(character.Rotation(), *look, Time::Delta() * lookSpeed));
}

Task<float> ResolveStateSeconds(Ref<Animator> animator, float defaultSeconds) {
    constexpr float kPatienceSeconds = 0.5f;
    for (float waited = 0; animator && waited < kPatienceSeconds; waited += Time::Delta()) {
        // The wait comes before the first reading, since a state that was just asked for may not
        // be current yet. A normalizedTime of 1 or more means a state that has run out, so the
        // loop keeps waiting.
        co_await EndOfFrame{};
        if (animator && animator->CurrentState().lengthSeconds > 0 &&
            animator->CurrentState().normalizedTime < 1)
            break;
    }
    // When patience runs out, the current state's length is still used; the default serves only if
    // that is 0 or the animator is gone.
    const float seconds = animator ? animator->CurrentState().lengthSeconds : 0;
    co_return seconds > 0 ? seconds : defaultSeconds;
}

Routine CoDelayMatchingAnimatorClip(Ref<Animator> animator, float defaultSeconds) {
    const float seconds = co_await ResolveStateSeconds(animator, defaultSeconds);
    co_await Seconds{seconds};
}

Routine CoLookAtPlayer(Ref<SceneObject> character, Ref<SceneObject> player, Ref<Animator> animator,
                       float lookSpeed, float defaultSeconds, std::function<void()> onComplete,
                       float maxYawDegrees) {
    if (!player) player = Scenes::Find(kPlayerModelName);
    if (!character || !player) co_return;
    const float seconds = co_await ResolveStateSeconds(animator, defaultSeconds);
    if (!character) co_return;

    const Quat start = character->Rotation();
    for (float elapsed = 0; elapsed < seconds && character && player; elapsed += Time::Delta()) {
        if (const auto look = TryGetHorizontalLookRotation(*character, *player)) {
            // The bound counts from the rotation at the start. Counted from the current one, it
            // would move along each frame and limit nothing.
            character->SetRotation(Slerp(character->Rotation(), LimitTurn(start, *look, maxYawDegrees),
                                         Time::Delta() * lookSpeed));
        }
        co_await NextFrame{};
    }
    if (character && player && onComplete) onComplete();
}

Routine CoDadAnimationCameraSync(Ref<PlayerMovementJoystick> playerMovementJoystick,
                                 float elevatedCharacterOffsetY) {
    const Ref<Camera> camera = Camera::Main();
    const auto follow = camera ? camera->Object().Get<rooms::CameraBoundaryFollow>() : nullptr;
    if (!follow) co_return;

    if (playerMovementJoystick->limiter) playerMovementJoystick->limiter->enableLimit = false;
    const float usualOffsetY = std::exchange(follow->charcterOffset.y, elevatedCharacterOffsetY);
    while (!Input::PointerPressed()) co_await NextFrame{};
    if (follow) follow->charcterOffset.y = usualOffsetY;
}

}  // namespace mibbo::characters::EmotionUtils
