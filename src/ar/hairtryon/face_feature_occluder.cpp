/*
 * Makes the eye and mouth shapes as children of the face when the component starts, sets their
 * materials to depth only and strips their colliders. The eye shapes then take the tracker's pose
 * on each face update, while the mouth shape stays at its fixed local position. Without a
 * TrackedFace on the same object nothing is made.
 */
#include "ar/hairtryon/face_feature_occluder.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(FaceFeatureOccluder);

void FaceFeatureOccluder::Describe(Fields<FaceFeatureOccluder>& fields) {
    fields("eyeOccluderTemplate", &FaceFeatureOccluder::eyeOccluderTemplate);
    fields("mouthOccluderTemplate", &FaceFeatureOccluder::mouthOccluderTemplate);
    fields("mouthPosition", &FaceFeatureOccluder::mouthPosition);
}

void FaceFeatureOccluder::OnStart() {
    arFace = Object().Get<TrackedFace>();
    if (!arFace) return;
    if (eyeOccluderTemplate) {
        leftEye = Make(*eyeOccluderTemplate, "LeftEyeOccluder", arFace->leftEye().position);
        rightEye = Make(*eyeOccluderTemplate, "RightEyeOccluder", arFace->rightEye().position);
        arFace->updated.Connect(this, [this](TrackedFace&) { FollowEyes(); });
    }
    // The result is dropped because the mouth shape is not moved again.
    if (mouthOccluderTemplate) Make(*mouthOccluderTemplate, "MouthOccluder", mouthPosition);
}

Ref<SceneObject> FaceFeatureOccluder::Make(const Template& shape, std::string name, Vec3 position) {
    SceneObject& made = shape.Instantiate(&Object());
    made.SetName(std::move(name));
    made.SetLocalPosition(position);
    // Seen by nothing, touched by nothing: it only keeps what is behind it from being drawn.
    for (const Ref<Renderer>& renderer : made.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->material.depthOnly = true;
    // Inactive parts are included, as for the renderers, so a part that is switched on later has
    // no collider either.
    for (const Ref<Collider>& collider : made.GetAllInChildren<Collider>(Inactive::Include))
        collider->Destroy();
    return &made;
}

void FaceFeatureOccluder::FollowEyes() {
    // The scale is read back and passed in unchanged, so only position and rotation follow the
    // tracker and the shape keeps its size.
    if (leftEye)
        leftEye->SetLocalPose(arFace->leftEye().position, arFace->leftEye().rotation, leftEye->LocalScale());
    if (rightEye)
        rightEye->SetLocalPose(arFace->rightEye().position, arFace->rightEye().rotation,
                               rightEye->LocalScale());
}

}  // namespace mibbo::ar::hairtryon
