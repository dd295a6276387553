#pragma once

// The area that the app draws in and is touched in. Pixels, origin at the bottom left.

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace mibbo::Screen {

enum class Orientation { Landscape, Portrait };

IVec2 Size();
int Width();
int Height();
/// Width over height.
float Aspect();
float Dpi();
Rect SafeArea();

/// Where the screen lies in the window: all of it, unless a portrait screen is letterboxed in a wide one.
Rect AreaInWindow();
IVec2 WindowSize();

Orientation CurrentOrientation();
void SetOrientation(Orientation orientation);

/// Fires when Size() has changed.
Signal<>& Resized();

/// For the host.
void SetWindowSize(IVec2 pixels);
void SetDpi(float dotsPerInch);

}  // namespace mibbo::Screen
