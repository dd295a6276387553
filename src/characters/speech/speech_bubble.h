#pragma once

#include "characters/speech/speech_bubble_activity.h"
#include "engine/scene/component.h"
#include "framework/sound/loc_sound_data.h"

namespace mibbo {
class Picture;
}

namespace mibbo::characters {

/// The bubble over the character's head: shows an activity, and starts it when tapped.
class SpeechBubble final : public Component {
public:
    static void Describe(Fields<SpeechBubble>& fields);

    void UpdateImages(const SpeechBubbleActivity& activity);
    /// Keeps its own height, and stays whole on the screen.
    void ShowAt(float screenX);
    void PlayEffectSound() { StartRoutine(PopAndSpeak()); }
    void PlayCloseAnimation() const;
    const std::string& GetAnimationName() const { return todayGame.AniName; }
    /// Ignored while a scene is loading.
    void SpeechBubbleDidTap();

    bool isShowing = false;

private:
    Routine PopAndSpeak();

    std::vector<Asset<Picture>> images;
    std::vector<framework::SpokenLine> audioFXs;
    Asset<Sound> speechBubbleFx;
    SpeechBubbleActivity todayGame;
};

}  // namespace mibbo::characters
