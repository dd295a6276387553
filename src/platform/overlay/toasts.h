#pragma once

// The device's own passing messages. They stand above everything but take no touches, outlast scene loads
// and run on at time scale 0. One shows at a time, in the order of asking. Main thread only.

#include <string>

namespace mibbo::platform {

enum class ToastLength { Short, Long };

struct Toast final {
    std::string text;
    float shownSeconds = 0;
    float remainingSeconds = 0;
    /// While it waits for room on the screen, its time stands still.
    bool held = false;
};

namespace Toasts {

/// A text that is already showing or waiting is not queued again.
void Show(std::string text, ToastLength length = ToastLength::Short);

/// The one that is showing, or null.
const Toast* Current();

/// For the view that shows it: whether the current one waits unseen for room on the screen.
void HoldCurrent(bool held);

}  // namespace Toasts

}  // namespace mibbo::platform
