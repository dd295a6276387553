#pragma once

#include <string>
#include <vector>

#include "characters/movement/animation_set.h"
#include "characters/movement/player_controller.h"

namespace mibbo::characters {

/// Steers the title character by the on-screen joystick. Taps and drags elsewhere do not move it.
class PlayerMovementJoystick final : public PlayerController {
public:
    static constexpr std::string_view IDLE_ANIM = "ch_baby_idle_ani_v02";
    static constexpr std::string_view WALK_ANIM = "ch_baby_walk_ani_v02";

    static void Describe(Fields<PlayerMovementJoystick>& fields);

    /// Takes the pose that the transition service has stored, which it clears, or else the spawn portal's.
    void PlayerPosition();

    /// The joystick was taken or released.
    void JoystickIsDragging(bool status);
    /// One frame of steering. Only the direction of `input` counts.
    void HandleDragMovement(Vec2 input);

    /// Idles and walks as the set named by the part of `key` after its last "_".
    void SetAnimationSet(std::string_view key);
    /// Back to the character's own idle and walk.
    void ResetAnimationSet();

    Ref<PlayerMovementJoystick> playerMovement;
    Ref<SceneObject> emotionPanel;
    std::vector<Asset<AnimationSet>> animationSets;  ///< Of two with one key, the later counts.

private:
    void OnStart() override;
    void OnUpdate() override;
    const PlayerController* IdleSubject() const override { return playerMovement.Get(); }
    bool IsBusy() const override { return joystickIsDraging || PlayerController::IsBusy(); }

    Routine PlaceWhenMeshIsReady();
    void MoveCameraTo(Vec3 position, Quat rotation) const;

    bool joystickIsDraging = false;
};

}  // namespace mibbo::characters
