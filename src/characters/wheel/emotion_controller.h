#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace mibbo {
class Animator;
class Clip;
class Template;
class UiGroup;
class UiRect;
}  // namespace mibbo

namespace mibbo::characters {

class PemiEmotionController;

/// The emotion wheel: a half circle of buttons beside the title character. Its buttons only log the choice
/// and hide it; the mood tab is what makes him act.
class EmotionController final : public Component {
public:
    static constexpr float ClipLengthOffset = 2.3f;

    static void Describe(Fields<EmotionController>& fields);

    /// Both are false in a scene without a wheel.
    static bool IsUIOpen();
    static bool IsEmotionActive();

    /// Still true while it fades out.
    bool IsVisible() const;
    bool IsEmotionPlaying() const { return isEmotionPlaying; }

    void ShowUI();
    void HideUI();
    void OnHappyEmotion();
    void OnHeartEmotion();
    void OnCryEmotion();
    void OnBadEmotion();
    void OnDanceEmotion();

    /// Plays a state, and keeps touches away from the character until it is over.
    Routine PlayAndReset(std::string animationName, float seconds);
    /// Shows an effect over the character's head for that long.
    void SpawnEffect(float seconds, const Asset<Template>& effect) const;
    /// The sister answers with a heart if she is near and in front of the camera.
    void CheckSisterReaction(float clipSeconds);
    /// 0 for a name that `emotionClips` lacks.
    float GetClipLength(std::string_view animationName) const;

private:
    void OnCreate() override;
    void PlayEmotion(std::string_view animationName);

    Ref<UiGroup> emotionGroup;
    std::vector<Ref<UiRect>> buttons;
    float showDuration = 0.75f;
    float showDelay = 0.125f;
    std::vector<Asset<Clip>> emotionClips;
    Ref<Animator> characterAnimator;
    Ref<SceneObject> fxAnchor;
    bool isKitchen = false;
    Ref<PemiEmotionController> pemiEmotionController;
    float pemiReactionRange = 6;

    bool isVisible = false;
    bool isEmotionPlaying = false;
};

}  // namespace mibbo::characters
