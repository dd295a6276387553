#pragma once

// The device's own alerts. They stand above everything and take every touch, outlast scene loads and work at
// time scale 0. One shows at a time, in the order of asking. Main thread only.

#include <optional>
#include <string>

#include "engine/core/future.h"

namespace mibbo::platform {

/// Texts are shown as they are: the caller translates.
struct Dialog final {
    std::string title;
    std::string message;
    /// On `btn_ok`.
    std::string okLabel;
    /// On `btn_close`. Without it the dialog has one button.
    std::optional<std::string> cancelLabel;
    /// The picture on top: a child of `Badges` in the dialog's template.
    std::string badge = "notice";
};

namespace Dialogs {

/// Gives true for the positive button. It never fails, and stays undone if the app closes first.
Future<bool> Show(Dialog dialog);

/// The one that waits for an answer, or null.
const Dialog* Current();
/// For the view: answers the current one.
void Answer(bool positive);

}  // namespace Dialogs

}  // namespace mibbo::platform
