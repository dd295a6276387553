#pragma once

// The room camera's framing as a designer tuned it, kept in a file of the data folder so that it can be
// passed on and loaded again.

#include <filesystem>

#include "engine/scene/component.h"

namespace mibbo {
class Text;
}

namespace mibbo::rooms {
class CameraBoundaryFollow;
}

namespace mibbo::devtools {

/// The file's record, its members in this order.
struct CameraSettingsData {
    static void Describe(Fields<CameraSettingsData>& fields);

    Vec3 characterOffset{0, 3, -10};
    float cameraFOV = 40;
    Vec3 cameraRotationOffset{0};
};

class CameraSettingsManager final : public Component {
public:
    /// The field of view that a camera is given, and that is written, when there is no camera to ask.
    static constexpr float kDefaultFOV = 40;
    /// Below this a camera sees nothing, or the world turned inside out.
    static constexpr float kLeastFOV = 1;

    static void Describe(Fields<CameraSettingsManager>& fields);
    static std::filesystem::path FilePath();

    /// Writes the camera's framing to the file, replacing it, and shows it on the notice when there is one.
    void SaveSettings(rooms::CameraBoundaryFollow& cameraFollow, Text* notice) const;
    /// Gives the camera the file's framing. Without a file, or with one that is not such a record, nothing
    /// changes.
    void LoadSettings(rooms::CameraBoundaryFollow& cameraFollow) const;
    void ResetSettings(rooms::CameraBoundaryFollow& cameraFollow) const;

    CameraSettingsData defaultSettings;
};

}  // namespace mibbo::devtools
