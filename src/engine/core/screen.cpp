/*
 * Works out the drawing area from the window and the orientation whenever it is asked, and signals
 * when a change to either alters that area.
 */
#include "engine/core/screen.h"

#include "engine/core/frame.h"

namespace mibbo::Screen {
namespace {

struct State {
    IVec2 window{1280, 720};
    float dpi = 96;
    Orientation orientation = Orientation::Landscape;
} state;

void Change(IVec2 window, Orientation orientation) {
    const IVec2 before = Size();
    // At least one pixel each way, so that Aspect never divides by zero.
    state.window = glm::max(window, IVec2(1));
    state.orientation = orientation;
    // Emitted after the new state is stored, so listeners read the new size. Turning a tall window
    // to portrait alters nothing and stays silent.
    if (Size() != before) Resized().Emit();
}

const FrameHook kReset{Phase::Shutdown, [] { state = {}; }};

}  // namespace

IVec2 Size() {
    const IVec2 window = state.window;
    if (state.orientation == Orientation::Landscape || window.x <= window.y) return window;
    // Portrait takes the window's proportions turned round: 1280 x 720 gives 720 * 720 / 1280 =
    // 405, so 405 x 720.
    return {std::max(1, window.y * window.y / window.x), window.y};
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

float Dpi() {
    return state.dpi;
}

Rect SafeArea() {
    return Rect::FromCorners({0, 0}, Size());
}

Rect AreaInWindow() {
    // Centres the screen: 405 x 720 in a 1280 x 720 window has a margin of (437, 0).
    const IVec2 margin = (state.window - Size()) / 2;
    return Rect::FromCorners(margin, margin + Size());
}

IVec2 WindowSize() {
    return state.window;
}

Orientation CurrentOrientation() {
    return state.orientation;
}

void SetOrientation(Orientation orientation) {
    Change(state.window, orientation);
}

Signal<>& Resized() {
    static Signal<> signal;
    return signal;
}

void SetWindowSize(IVec2 pixels) {
    Change(pixels, state.orientation);
}

void SetDpi(float dotsPerInch) {
    state.dpi = dotsPerInch;
}

}  // namespace mibbo::Screen
