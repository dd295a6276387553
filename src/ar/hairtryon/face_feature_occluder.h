#pragma once

// Keeps the child's own eyes and mouth in front of whatever is worn: invisible shapes over them that only
// write depth, so that hair falling over them is not drawn there.

#include "engine/ar/tracked_face.h"
#include "engine/scene/template.h"

namespace mibbo::ar::hairtryon {

class FaceFeatureOccluder final : public Component {
public:
    static void Describe(Fields<FaceFeatureOccluder>& fields);

    /// Laid on each eye, where the tracker sees it.
    Asset<Template> eyeOccluderTemplate;
    Asset<Template> mouthOccluderTemplate;
    /// In the face's own space: x right, y up, z away from the camera; below the eyes, a little forward.
    Vec3 mouthPosition{0, -0.065f, -0.01f};

    Ref<TrackedFace> arFace;

private:
    void OnStart() override;

    Ref<SceneObject> Make(const Template& shape, std::string name, Vec3 position);
    void FollowEyes();

    Ref<SceneObject> leftEye, rightEye;
};

}  // namespace mibbo::ar::hairtryon
