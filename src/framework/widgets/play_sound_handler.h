#pragma once

#include "engine/ui/controls/button.h"
#include "framework/resources/audio_resource_data.h"

namespace mibbo::framework {

/// Gives a button a click sound. In content, `PlaySoundHandler: {m_clip: button}` serves its object's button.
class PlaySoundHandler final : public Component {
public:
    static void Describe(Fields<PlaySoundHandler>& fields);

    static void AddComponentButtonSound(Button& button, AudioType audioType);
    static void AddComponentButtonClickSound(Button& button);

    void SetButtonClickSound(Button& button, Asset<Sound> clip);
    /// Takes the clip from the scene's ResourcesManager, now. Without one it stays silent.
    void SetButtonClickSound(Button& button, AudioType audioType);

private:
    void OnCreate() override;
    void Play() const;

    Asset<Sound> m_clip;
};

}  // namespace mibbo::framework
