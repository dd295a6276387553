#pragma once

#include "framework/touch/touch_framework_3d.h"

namespace mibbo::shell {

/// A tool that the finger carries over a plane of the scene: the plane through `dragPlane`'s origin that
/// faces along its forward axis, so that it turns and moves with its set. Its home is where the scene puts
/// it.
class PlaneDragTool : public framework::TouchFramework3D {
public:
    static void Describe(Fields<PlaneDragTool>& fields);

    /// Puts it under the finger, on the plane. It stays put if the finger points past that.
    void MoveToFinger();

    Ref<SceneObject> dragPlane;

protected:
    void OnCreate() override { ReturnBackPos = Object().Position(); }
};

}  // namespace mibbo::shell
