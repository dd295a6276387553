#pragma once

// A stored setting, on unless switched off, shows the buttons that make the brother act in the bathroom.

#include "engine/scene/component.h"

namespace mibbo {
class Button;
class Text;
}  // namespace mibbo

namespace mibbo::characters {

/// The developer's toggle of that setting.
class NPCTesst final : public Component {
public:
    static constexpr std::string_view PrefKey = "NPCTestEnabled";

    static void Describe(Fields<NPCTesst>& fields);

private:
    void OnStart() override;
    void Toggle();
    void ShowLabel() const;

    Ref<Button> npcToggleButton;
    Ref<Text> buttonText;
};

/// Shows or hides the buttons as the bathroom starts.
class EmotionDebugger final : public Component {
public:
    static void Describe(Fields<EmotionDebugger>& fields);

private:
    void OnStart() override;

    Ref<SceneObject> npcTestButton;
};

}  // namespace mibbo::characters
