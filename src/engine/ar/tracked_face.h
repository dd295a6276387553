#pragma once

// A face that the face manager follows, as an object of its own: its pose is the object's, between the
// eyes, turned as the head is. Unturned, its axes are the view's (x right, y up, z away from the camera), so
// that a prop made facing -z faces the view. The mesh and the eyes ride on it. Whatever sits on a face (a
// hat, a nose) is a child of this object.

#include "engine/ar/face_mesh.h"
#include "engine/core/enum_names.h"
#include "engine/face/face_reading.h"
#include "engine/scene/component.h"

namespace mibbo {

enum class TrackingState {
    None,      // Not followed yet, or let go.
    Limited,   // Lost a moment ago: held where it was last seen, in case it comes back.
    Tracking,  // Seen in the newest picture.
};
MIBBO_ENUM(TrackingState, None, Limited, Tracking);

/// A place and a way of turning, in the face's own space.
struct EyePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class TrackedFace final : public Component {
public:
    static void Describe(Fields<TrackedFace>& fields);

    TrackingState trackingState() const { return state; }
    /// The newest reading: its blinks and jaw, and the points it came from.
    const FaceReading& Reading() const { return reading; }
    /// Whether the reading had the 68 points: without them there is no mesh, and nothing blinks or opens.
    bool HasLandmarks() const { return reading.landmarks.hasPoints; }
    /// In the face's own space, as the object's local space has it; empty without landmarks.
    const std::vector<Vec3>& vertices() const { return mesh.vertices; }
    const FaceMesh& Mesh() const { return mesh; }
    /// Without landmarks both sit where eyes usually are.
    const EyePose& leftEye() const { return eyes[0]; }
    const EyePose& rightEye() const { return eyes[1]; }
    /// Each pose, mesh or state change; the manager's batch follows.
    Signal<TrackedFace&> updated;

private:
    friend class ArFaceManager;

    TrackingState state = TrackingState::None;
    FaceReading reading;
    FaceMesh mesh;
    std::array<EyePose, 2> eyes;
    double lastSeen = 0;
};

}  // namespace mibbo
