#pragma once

// The camera and the face tracker behind a view of the world with things laid over it. Both are opened when
// the session is enabled and let go when it is disabled, so that nothing is read, and no model is held, while
// no one looks. Disabling and enabling it again starts both afresh, as after the camera was allowed.

#include <memory>

#include "engine/camera/camera_source.h"
#include "engine/core/enum_names.h"
#include "engine/face/face_tracker.h"
#include "engine/scene/component.h"

namespace mibbo {

enum class ArSessionState {
    None,          // Disabled.
    Unsupported,   // No camera, or one that is not allowed or has failed.
    Initializing,  // Opened; the first picture, or the tracker's model, is still to come.
    Tracking,      // Pictures come, and the tracker, when asked for, reads them.
};
MIBBO_ENUM(ArSessionState, None, Unsupported, Initializing, Tracking);

class ArSession final : public Component {
public:
    static void Describe(Fields<ArSession>& fields);

    ArSessionState State() const;
    /// Null while disabled.
    CameraSource* Camera() const { return camera.get(); }
    /// Null while disabled, or when faces are not followed.
    FaceTracker* Tracker() const { return tracker.get(); }

    /// Whether a face tracker runs beside the camera; a plain camera view needs none.
    bool trackFaces = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<CameraSource> camera;
    std::unique_ptr<FaceTracker> tracker;
};

}  // namespace mibbo
