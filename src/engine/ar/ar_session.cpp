/*
 * Opens the camera and, when faces are to be followed, a tracker on enabling, lets both go on
 * disabling, and works out the session's state from them at each call.
 */
#include "engine/ar/ar_session.h"

namespace mibbo {

MIBBO_REGISTER(ArSession);

void ArSession::Describe(Fields<ArSession>& fields) {
    fields("trackFaces", &ArSession::trackFaces);
}

ArSessionState ArSession::State() const {
    if (!camera) return ArSessionState::None;
    switch (camera->Status()) {
        case CameraStatus::Absent:
        case CameraStatus::NotAllowed:
        case CameraStatus::Failed: return ArSessionState::Unsupported;
        case CameraStatus::Starting: return ArSessionState::Initializing;
        case CameraStatus::Running: break;
    }
    // With trackFaces off there is no tracker, so a running camera alone counts as Tracking;
    // otherwise the tracker must be ready too.
    return tracker && !tracker->IsReady() ? ArSessionState::Initializing : ArSessionState::Tracking;
}

void ArSession::OnEnable() {
    camera = Cameras::Open();
    Log::Info("ar session: camera {}", camera->Name());
    if (trackFaces)
        tracker = std::make_unique<FaceTracker>(FaceTrackerSettings{.modelPath = FaceTracking::ModelPath()});
}

void ArSession::OnDisable() {
    tracker.reset();  // Waits for the picture being read, then lets go of the model.
    camera.reset();
}

}  // namespace mibbo
