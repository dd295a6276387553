#pragma once

// The frame that some filters put around the picture: one image of the overlay for each.

#include "engine/scene/component.h"

namespace mibbo::ar::camera {

class CameraFrameController final : public Component {
public:
    static void Describe(Fields<CameraFrameController>& fields);

    /// Shows only the frame at `index`; none for an index out of range.
    void SetFrame(int index);
    void HideFrame() { SetFrame(-1); }

    std::vector<Ref<SceneObject>> m_frameImages;
};

}  // namespace mibbo::ar::camera
