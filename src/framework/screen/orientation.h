#pragma once

#include <functional>

#include "engine/core/screen.h"
#include "framework/singletons/persistent_singleton.h"

namespace mibbo::framework {

enum class DesiredOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
MIBBO_ENUM(DesiredOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// Turns the screen. A window is never upside down, so the four orientations come to two. The instance is
/// there to run a change that must outlast its scene.
class Utils final : public PersistentSingleton<Utils> {
public:
    static void SetOrientation(DesiredOrientation orientation);
    /// The current one for a value that names none.
    static Screen::Orientation ConvertToScreenOrientation(DesiredOrientation orientation);
    /// Waits until the screen has turned, or else for a fixed moment.
    static Routine ChangeOrientationAsync(DesiredOrientation desiredOrientation,
                                          std::function<void()> onComplete = {},
                                          bool needWaitForDeivceRotated = false);
};

}  // namespace mibbo::framework
