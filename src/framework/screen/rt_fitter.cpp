/*
 * Scales a rectangle uniformly at the end of the frame in which it is enabled or the window
 * resizes, so that it covers its canvas.
 */
#include "framework/screen/rt_fitter.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace mibbo::framework {

UiRect& RTFitter::GetCanvasRect() {
    if (!canvasRt) canvasRt = Object().GetInParents<Canvas>()->GetRect();
    return *canvasRt;
}

void RTFitter::OnEnable() {
    StartRoutine(Fit());
    Screen::Resized().Connect(this, [this] { StartRoutine(Fit()); });
}

void RTFitter::OnDisable() {
    Screen::Resized().Disconnect(this);
}

Routine RTFitter::Fit() {
    constexpr float kDesignedRatio = 16.f / 9;
    co_await EndOfFrame{};
    const Vec2 canvas = GetCanvasRect().Size();
    const Vec2 needed = canvas / GetRect().Size();
    const float ratio = canvas.x / canvas.y;
    float scale = 1;
    // On a wider canvas the width decides, otherwise the height. A 1920 by 1080 rectangle on a
    // 2400 by 1080 canvas gets 1.25, so its height grows to 1350.
    if (!Approximately(ratio, kDesignedRatio)) scale = ratio > kDesignedRatio ? needed.x : needed.y;
    Object().SetLocalScale({scale, scale, 1});
}

MIBBO_REGISTER(RTFitter);

}  // namespace mibbo::framework
