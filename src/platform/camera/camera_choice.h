#pragma once

#include <string_view>

namespace mibbo::platform {

/// Chooses where the camera's pictures come from, for the whole run. `choice` is "none", a picture or a
/// folder of them (played as a scripted camera), "lavfi:GRAPH", a video file, or a video4linux2 device such
/// as "/dev/video0". Empty means the device's front camera, which on a desktop is /dev/video0 when there is
/// one. Under the driver pictures follow game time, and an empty choice means none, so that runs repeat.
/// A camera opens only while the parent allows it; nothing here asks.
void ChooseCamera(std::string_view choice, bool followGameTime);
/// Cheap: whether that choice names a source at all, as a given one other than "none" does, or an empty one
/// where the front camera's device is there.
bool ChoosesACamera(std::string_view choice, bool followGameTime);

}  // namespace mibbo::platform
