#pragma once

// Two fingers on the drawing area zoom and move the animal: the point between them stays under them. Let go
// zoomed out, or only a little zoomed in near where it began, the animal eases back to its place; zoomed in
// further it stays, to be coloured up close. Its stickers are its children, so they follow it.

#include "engine/ui/ui_rect.h"

namespace mibbo::games::colouring {

class PinchZoomRect final : public UiComponent {
public:
    static void Describe(Fields<PinchZoomRect>& fields);

    /// Two fingers moved from `from0` and `from1` to `to0` and `to1`, in screen pixels.
    void Pinch(Vec2 from0, Vec2 from1, Vec2 to0, Vec2 to1);
    void SetZooming(bool zooming) { isZooming = zooming; }
    bool IsZooming() const { return isZooming; }

    /// What zooms.
    Ref<UiRect> targetRect;
    bool isActive = true;
    float maxScale = 5;
    float minScale = 0.1f;

    static constexpr float autoScaleSensitivity = 0.1f;
    static constexpr float autoPositionSensitivity = 0.1f;
    static constexpr float autoSpeed = 0.2f;

private:
    void OnLateUpdate() override;

    bool isZooming = false;
};

}  // namespace mibbo::games::colouring
