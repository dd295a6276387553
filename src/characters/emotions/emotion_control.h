#pragma once

#include "engine/scene/component.h"
#include "framework/sound/audio_source_container.h"

namespace mibbo::characters {

/// The mood button and its tab of five emotions. The title character acts out the chosen one, and a family
/// member nearby answers in kind. The tab holds the speech bubble while it is open, and closes with the room.
class EmotionControl final : public Component {
public:
    static constexpr std::string_view kButtonName = "btn_mood";

    static void Describe(Fields<EmotionControl>& fields);

    static bool isOpen();
    /// Harmless where no mood button shows.
    static void CloseTab();
    static void HideUI();
    static void ShowUI();

    void EmotionButtonDidClick();
    void angryButtonDidClick();
    void danceButtonDidClick();
    void happyButtonDidClick();
    void smileButtonDidClick();
    void tearButtonDidClick();

    /// Releases the speech bubble even when the tab was closed.
    void closeTab();
    void CheckNeedCloseTab();
    void closeTabForJoystickMove();

private:
    void OnCreate() override;
    void OnDisable() override { CheckNeedCloseTab(); }

    void Act(std::string_view playerKey, std::string_view familyKey);
    void PlayTabAnimation(std::string_view state) const;

    Asset<Sound> btnSFX;
    framework::PlayingSound audioSource;
};

}  // namespace mibbo::characters
