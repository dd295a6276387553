#include "engine/ar/ar_face_manager.h"

#include "engine/scene/scenes.h"

namespace mibbo {

MIBBO_REGISTER(ArFaceManager);

namespace {

Vec2 Mean(const FaceLandmarks& face, int first, int count) {
    Vec2 sum{0};
    for (int i = first; i < first + count; ++i) sum += face.points[i];
    return sum / float(count);
}

}  // namespace

void ArFaceManager::Describe(Fields<ArFaceManager>& fields) {
    fields("cameraManager", &ArFaceManager::cameraManager);
    fields("view", &ArFaceManager::view);
    fields("facePrefab", &ArFaceManager::facePrefab);
    fields("lostFaceHoldSeconds", &ArFaceManager::lostFaceHoldSeconds);
}

void ArFaceManager::OnEnable() {
    if (!cameraManager) cameraManager = Scenes::Find<ArCameraManager>();
    lastSerial = 0;
}

void ArFaceManager::OnDisable() {
    FacesChanged changes;
    for (const Ref<TrackedFace>& face : faces) {
        if (!face) continue;
        face->state = TrackingState::None;
        changes.removed.push_back(face);
        face->Object().Destroy();
    }
    faces.clear();
    if (!changes.removed.empty()) facesChanged.Emit(changes);
}

void ArFaceManager::OnUpdate() {
    const ArSession* session = cameraManager ? cameraManager->session.Get() : nullptr;
    const FaceTracker* tracker = session ? session->Tracker() : nullptr;
    std::erase_if(faces, [](const Ref<TrackedFace>& face) { return !face; });
    const std::optional<FaceTrackerResult> result = tracker ? tracker->Latest() : std::nullopt;

    FacesChanged changes;
    const double now = Time::Now();
    if (result && result->serial != lastSerial) {
        lastSerial = result->serial;
        if (result->face) {
            const bool isNew = faces.empty();
            TrackedFace& face = isNew ? Make() : *faces.front();
            face.state = TrackingState::Tracking;
            face.lastSeen = now;
            Place(face, *result->face, CameraLens::Of(result->pictureSize), cameraManager->IsMirrored());
            (isNew ? changes.added : changes.updated).push_back(&face);
        } else {
            // Missed: held where it was last seen, in case the next picture finds it again.
            for (const Ref<TrackedFace>& face : faces) {
                if (face->state != TrackingState::Tracking) continue;
                face->state = TrackingState::Limited;
                changes.updated.push_back(face);
            }
        }
    }
    for (const Ref<TrackedFace>& face : std::vector(faces)) {
        if (face->state == TrackingState::Tracking || now - face->lastSeen < lostFaceHoldSeconds) continue;
        face->state = TrackingState::None;
        std::erase(changes.updated, face);
        changes.removed.push_back(face);
        std::erase(faces, face);
        face->Object().Destroy();
    }
    for (const Ref<TrackedFace>& face : changes.updated) face->updated.Emit(*face);
    for (const Ref<TrackedFace>& face : changes.added) face->updated.Emit(*face);
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty())
        facesChanged.Emit(changes);
}

TrackedFace& ArFaceManager::Make() {
    Ref<Camera> camera = view ? view : Camera::Main();
    SceneObject* parent = camera ? &camera->Object() : &Object();
    SceneObject& made =
        facePrefab ? facePrefab->Instantiate(parent) : SceneObject::Create("TrackedFace", parent);
    TrackedFace& face = made.GetOrAdd<TrackedFace>();
    faces.push_back(&face);
    return face;
}

void ArFaceManager::Place(TrackedFace& face, const FaceReading& reading, const CameraLens& lens,
                          bool mirrored) const {
    // The reading is in the camera's space as it sees, x to the picture's right; a mirror turns x about.
    const float side = mirrored ? -1.f : 1.f;
    const Vec3 position{side * reading.position.x, reading.position.y, reading.position.z};
    // Unturned, the face's axes are the view's, so that a prop made facing -z, as props are, faces the
    // view. It leans as the picture shows (clockwise on the picture is about the view's forward), and turns
    // its front towards the picture's right by the yaw.
    const Quat roll = AngleAxis(-side * reading.rollDegrees, kForward);
    const Quat yaw = AngleAxis(-side * reading.yawDegrees, kUp);
    const Quat rotation = roll * yaw;
    face.Object().SetLocalPose(position, rotation, Vec3{1});
    face.reading = reading;

    const FaceLandmarks& points = reading.landmarks;
    const float metresPerPixel = reading.position.z / lens.focalPixels;
    if (!points.hasPoints) {
        face.mesh = {};
        // Where eyes usually are: a little above the box's centre, an eye spacing apart.
        face.eyes[0].position = {0.031f, 0, 0};
        face.eyes[1].position = {-0.031f, 0, 0};
        return;
    }
    const Vec2 middle = (Mean(points, 36, 6) + Mean(points, 42, 6)) / 2.f;
    face.mesh = FaceMesh::FromLandmarks(points, middle, reading.rollDegrees, metresPerPixel);
    // The mesh has x to the picture's right and z towards the camera; the face's own axes are the view's.
    for (Vec3& vertex : face.mesh.vertices) vertex = {side * vertex.x, vertex.y, -vertex.z};
    const Quat unturn = glm::inverse(rotation);
    for (int eye = 0; eye < 2; ++eye) {
        const Vec2 offset = (Mean(points, 36 + 6 * eye, 6) - middle) * metresPerPixel;
        const Vec3 inView{side * offset.x, -offset.y, 0};
        face.eyes[eye].position = unturn * inView;
        face.eyes[eye].rotation = Quat{1, 0, 0, 0};
    }
}

}  // namespace mibbo
