/*
 * Checks which VirtualCamera a CameraDirector follows and how the real camera moves between them.
 * The rig is built once, then its second viewpoint is switched on and off while the camera's
 * position is sampled, first with a gradual blend and at the end with a cut.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using VirtualCameras = EngineTest;

TEST_F(VirtualCameras, GlideToTheLiveViewWithoutJumpingAndCanCut) {
    SceneObject& rig = Place(R"({"name": "rig", "children": [
        {"name": "camera", "components": [{"type": "Camera"}, {"type": "CameraDirector"}]},
        {"name": "a", "at": [2, 0, 0], "components": [{"type": "VirtualCamera"}]},
        {"name": "low", "at": [99, 0, 0], "components": [{"type": "VirtualCamera", "fields": {"priority": 1}}]},
        {"name": "b", "at": [10, 0, 0], "active": false,
         "components": [{"type": "VirtualCamera", "fields": {"fieldOfView": 20}}]}]})");
    SceneObject& camera = rig.Child(0);
    SceneObject& b = rig.Child(3);
    Step();
    EXPECT_EQ(camera.Position().x, 2);

    // Of two active equals, the one activated last takes over. After one second the camera is
    // midway, (2 + 10) / 2 = 6.
    b.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(camera.Position().x, 6, 0.01);
    EXPECT_NEAR(camera.Get<Camera>()->fieldOfView, 30, 0.01);

    // Turning back in mid-blend starts from where the camera is now, so one step later it is still
    // near 6.
    b.SetActive(false);
    Step();
    EXPECT_NEAR(camera.Position().x, 6, 0.01);
    RunFor(2);
    EXPECT_EQ(camera.Position().x, 2);

    camera.Get<CameraDirector>()->blendStyle = CameraDirector::BlendStyle::Cut;
    b.SetActive(true);
    Step();
    EXPECT_EQ(camera.Position().x, 10);
}

}  // namespace
}  // namespace mibbo
