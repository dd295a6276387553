#pragma once

// Local notifications. They are kept across runs until due, and then shown by the desktop's service, or as a
// toast where there is none; without the permission they lapse unseen. Of those that came due while the app
// was closed only the latest is shown, at the next start. Main thread only.

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"

namespace mibbo::platform {

struct Notification final {
    int id = 0;
    std::string title;
    std::string text;
    /// One that is not in the future shows in the next frame.
    DateTime due;
    /// The sender's own note, handed back on arrival.
    std::string data;
};

namespace Notifications {

/// Replaces a waiting one of the same id. False when it has no text or cannot be stored.
bool Schedule(Notification notification);
/// Soonest first.
const std::vector<Notification>& Waiting();
/// Raised as one is shown.
Signal<const Notification&>& Arrived();

}  // namespace Notifications

}  // namespace mibbo::platform
