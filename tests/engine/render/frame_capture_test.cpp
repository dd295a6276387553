#include "engine/render/frame_capture.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

class FrameCaptureTest : public EngineTest {};

TEST_F(FrameCaptureTest, TakesTheFrameAsItStandsAtItsEndAtTheScreensSize) {
    Screen::SetWindowSize({160, 90});
    Camera& camera =
        SceneObject::Create("Camera").Add<Camera>([](Camera& made) { made.background = Color{1, 0, 0, 1}; });
    // Changed during the frame, after anything was drawn: the picture shows the frame's final state.
    std::optional<Bitmap> taken;
    // Named, so that the captures outlive the routine's steps: a temporary lambda is gone after the call.
    const auto recolourThenTake = [&]() -> Routine {
        co_await NextFrame();
        camera.background = Color{0, 0, 1, 1};
        co_await EndOfFrame();
        taken = FrameCapture::Take();
    };
    camera.StartRoutine(recolourThenTake());
    Step(3);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width, 160);
    EXPECT_EQ(taken->height, 90);
    EXPECT_EQ(taken->At(80, 45), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(taken->At(0, 89), (Pixel{0, 0, 255, 255}));

    // In portrait, the screen's own size.
    Screen::SetOrientation(Screen::Orientation::Portrait);
    const Bitmap upright = FrameCapture::Take();
    EXPECT_EQ(IVec2(upright.width, upright.height), Screen::Size());
    EXPECT_LT(upright.width, upright.height);
}

}  // namespace
}  // namespace mibbo
