#pragma once

#include "engine/render/camera.h"

namespace mibbo::rooms {

/// Keeps its object in the camera's view, moving it only along the floor. A walker whose agent is off is
/// in a prop's hands, and is left where that put him.
class ViewportBoundaryLimiter final : public Component {
public:
    static void Describe(Fields<ViewportBoundaryLimiter>& fields);

    void SaveSettings() { enableLimit = true; }
    void ResetSettings() { enableLimit = false; }

    Ref<Camera> mainCamera;  ///< The main camera, unless set.
    float padding = 0.05f;   ///< A share of the view, at each edge.
    bool enableLimit = true;

private:
    void OnLateUpdate() override;
};

}  // namespace mibbo::rooms
