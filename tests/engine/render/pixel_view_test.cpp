/*
 * Checks how a PixelView sizes an orthographic camera and scales its roots so that a 1920 by 1080
 * reference stays in view. The fixture builds the camera, the view and one root. A test then steps
 * the engine before it measures, because the view applies a window's size during a step. The root
 * made last is shared with the test body through the fixture.
 */
#include "engine/render/pixel_view.h"

#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

class PixelViewTest : public EngineTest {
protected:
    PixelView& View(IVec2 window) {
        Screen::SetWindowSize(window);
        SceneObject& eye = SceneObject::Create("eye");
        eye.SetPosition({0, 0, -10});
        Camera& camera = eye.Add<Camera>();
        root = &SceneObject::Create("root");
        // The callback fills in the camera and the roots as part of Add, so both are set before
        // the first step.
        return eye.Add<PixelView>([&](PixelView& view) {
            view.camera = &camera;
            view.roots = {root};
        });
    }

    SceneObject* root = nullptr;
};

TEST_F(PixelViewTest, AReferencePixelIsALocalUnitOfEachRootAndTheMiddleIsWorldZero) {
    const PixelView& view = View({1920, 1080});
    Step();
    const Camera& camera = *view.camera;
    EXPECT_TRUE(camera.orthographic);
    // Half of 1080 pixels at 0.01 world units each gives 5.4.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 0.01f);

    // The reference's right edge, 960 pixels from its middle, is the window's, and its middle is world 0.
    SceneObject& edge = SceneObject::Create("edge", root);
    edge.SetLocalPosition({960, 0, 0});
    EXPECT_NEAR(camera.WorldToScreen(edge.Position()).x, 1920, 0.5f);
    EXPECT_NEAR(camera.ScreenToWorld({960, 540, 10}).y, 0, 1e-4f);
}

TEST_F(PixelViewTest, KeepsAllOfTheReferenceInViewOnAnyShape) {
    struct Case {
        IVec2 window;
        float halfHeight;  // in world units
    };
    // At 1024 by 768 the width decides: 9.6 * 768 / 1024 = 7.2. At 2400 by 1080 the height
    // decides, so 5.4 stays and the sides show more.
    for (const Case& shape : {Case{{1024, 768}, 7.2f}, Case{{2400, 1080}, 5.4f}, Case{{1280, 720}, 5.4f}}) {
        const PixelView& view = View(shape.window);
        Step();
        EXPECT_NEAR(view.camera->orthographicSize, shape.halfHeight, 1e-4f) << shape.window.x;
        // Neither edge of the reference falls outside the window.
        const float halfWidth = view.camera->orthographicSize * static_cast<float>(shape.window.x) /
                                static_cast<float>(shape.window.y);
        EXPECT_GE(halfWidth + 1e-4f, 9.6f);
        EXPECT_GE(view.camera->orthographicSize + 1e-4f, 5.4f);
        view.Object().Destroy();
    }
}

TEST_F(PixelViewTest, FollowsAWindowThatIsResized) {
    const PixelView& view = View({1920, 1080});
    Step();
    Screen::SetWindowSize({1024, 768});
    Step();
    EXPECT_NEAR(view.camera->orthographicSize, 7.2f, 1e-4f);
}

}  // namespace
}  // namespace mibbo
