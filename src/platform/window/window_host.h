#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace mibbo::platform {

/// Runs the frame loop in a real window, with real input and sound.
class WindowHost final {
public:
    /// Throws when there is no display or no OpenGL ES 3.
    WindowHost(const std::string& title, IVec2 size);
    ~WindowHost();

    /// Returns when the window is closed or the app quits.
    void Run();

private:
    class Window;
    std::unique_ptr<Window> window;
};

}  // namespace mibbo::platform
