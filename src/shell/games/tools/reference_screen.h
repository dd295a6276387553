#pragma once

#include "engine/core/screen.h"

namespace mibbo::shell {

/// A game laid out in pixels of one screen, here turned into pixels of the real one.
struct ReferenceScreen {
    float Width(float pixels) const { return pixels * static_cast<float>(Screen::Width()) / size.x; }
    float Height(float pixels) const { return pixels * static_cast<float>(Screen::Height()) / size.y; }

    Vec2 size{1920, 1080};
};

}  // namespace mibbo::shell
