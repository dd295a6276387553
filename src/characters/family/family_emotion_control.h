#pragma once

#include "characters/emotions/emotion_actor.h"
#include "engine/core/enum_names.h"

namespace mibbo::characters {

class EmotionArea;
class PlayerMovementJoystick;

enum class FamilyEmotionLookMode {
    SmoothTowardPlayer,
    SmoothTowardPlayerClampedYaw,
    InstantRotationOffsetFromOriginal,
};
MIBBO_ENUM(FamilyEmotionLookMode, SmoothTowardPlayer, SmoothTowardPlayerClampedYaw,
           InstantRotationOffsetFromOriginal);

/// A family member who answers the title character's emotion in kind, facing him meanwhile. One whose name
/// holds "dad" does not turn, but lifts the camera.
class FamilyEmotionControl final : public Component {
public:
    static constexpr std::string_view DadCharacterNameFragment = "dad";
    static constexpr float DefaultLookAtClipFallbackSeconds = 2;

    static void Describe(Fields<FamilyEmotionControl>& fields);

    bool CanPlayEmotion(const SceneObject& player) const;
    /// Nothing happens unless the player is near.
    void PlayEmotion(const SceneObject& playerTransform, std::string_view emotionKey,
                     Ref<SceneObject> mibbobObj, Ref<PlayerMovementJoystick> playerMovementJoystick);
    void RestoreRotation() { Object().SetRotation(originalRotation); }
    Ref<Animator> FamilyAnimator() const { return actor.animator; }

    Ref<EmotionArea> emotionArea;
    bool useIdle = false;  ///< Loops the idle sound after an emotion.
    float lookAtDistance = 6;
    FamilyEmotionLookMode lookMode = FamilyEmotionLookMode::SmoothTowardPlayer;
    float maxYawTowardPlayerDegrees = 60;

private:
    void OnCreate() override;
    Routine Answer(std::string emotionKey);
    Routine LookAt(Ref<SceneObject> player);

    EmotionActor actor;
    Quat originalRotation = kNoRotation;
    RoutineHandle playEmotionCor;
    RoutineHandle dadCameraSyncCor;
    RoutineHandle lookAtRoutine;
};

}  // namespace mibbo::characters
