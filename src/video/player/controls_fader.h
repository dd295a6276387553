#pragma once

#include "engine/ui/canvas.h"

namespace mibbo::video {

/// Brings up the player's controls at any input, and fades them away when the viewer has been idle.
class ControlsFader final {
public:
    static void Describe(Fields<ControlsFader>& fields);

    void Update();
    bool AreControlsShown() const;

private:
    bool DetectInput();

    Ref<UiGroup> _controlsGroup;
    Ref<UiGroup> _dimOverlay;
    bool _autoHide = true;
    float _userInactiveDuration = 1.5f;
    float _dimAlpha = 0.3f;

    float _controlsFade = 1;
    float inactiveSeconds = 0;
    Vec2 _previousMousePos{0};
};

}  // namespace mibbo::video
