#pragma once

// Turns the tracker's readings into tracked faces in the scene, placed before the view's camera so that they
// sit on the faces in its picture. Each frame's changes come as one batch: the faces added, those updated
// and those removed. A face that the tracker loses is held a moment, so that a blink of the detector does not
// drop what is worn on it.

#include "engine/ar/ar_camera_manager.h"
#include "engine/ar/tracked_face.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace mibbo {

struct FacesChanged {
    std::vector<Ref<TrackedFace>> added;
    std::vector<Ref<TrackedFace>> updated;
    /// Destroyed at the end of the frame: read them, do not keep them.
    std::vector<Ref<TrackedFace>> removed;
};

class ArFaceManager final : public Component {
public:
    static void Describe(Fields<ArFaceManager>& fields);

    /// The faces followed now.
    const std::vector<Ref<TrackedFace>>& trackables() const { return faces; }
    int TrackedCount() const { return static_cast<int>(faces.size()); }
    /// Each frame that changed something.
    Signal<const FacesChanged&> facesChanged;

    /// Where the pictures come from and how they are seen; the first in the scene when not set.
    Ref<ArCameraManager> cameraManager;
    /// The camera whose view shows the picture; the main camera when not set. Faces are its children.
    Ref<Camera> view;
    /// Made for each face; a bare object when not set.
    Asset<Template> facePrefab;
    /// How long a lost face is held.
    float lostFaceHoldSeconds = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Place(TrackedFace& face, const FaceReading& reading, const CameraLens& lens, bool mirrored) const;
    TrackedFace& Make();

    std::vector<Ref<TrackedFace>> faces;
    std::uint64_t lastSerial = 0;
};

}  // namespace mibbo
