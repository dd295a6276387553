#pragma once

#include "engine/ui/ui_rect.h"

namespace mibbo::framework {

/// Scales a rectangle designed at 16:9 until it covers its canvas: when enabled, and when the window changes.
class RTFitter final : public UiComponent {
public:
    UiRect& GetCanvasRect();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Fit();

    Ref<UiRect> canvasRt;
};

}  // namespace mibbo::framework
