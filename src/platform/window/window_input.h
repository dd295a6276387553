#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace mibbo::platform {

/// Passes a mouse, finger or keyboard event on to the engine. `windowPoints` is the size of the window in
/// the units of its events, which on a dense display are not pixels.
void SubmitInput(const SDL_Event& event, Vec2 windowPoints);

}  // namespace mibbo::platform
