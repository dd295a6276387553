#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;

constexpr char kCamera[] = "Hallway_Ingame_Camera_Scene";
constexpr char kHallway[] = "Hallway_Space_Scene";

class CameraPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    /// A point given in shares of the window, from its top left.
    std::string At(float x, float y) const {
        return fmt::format("{:.0f},{:.0f}", x * GetParam().x, y * GetParam().y);
    }

    void StartInTheHallway() {
        const std::string face = (Application::RootFolder() / "tests/fixtures/drawn_face.jpg").string();
        Start({"--scene", kHallway, "--developer", "--camera", face, "--size",
               fmt::format("{}x{}", GetParam().x, GetParam().y)});
        Do("until idle\nwait 1");
    }

    /// Walks Mibbo right along the hall, with the pad at the screen's lower left.
    void WalkRight(float seconds) {
        Do(fmt::format("down {}\nmove {} 0.2\nwait {}\nup\nwait 1.5", At(0.1f, 0.82f), At(0.185f, 0.82f),
                       seconds));
    }
};

TEST_P(CameraPlay, FromTheCameraFrameAPhotoWithAFilterIsSavedAndHangsInTheHall) {
    StartInTheHallway();
    WalkRight(2.2f);
    Do("tap pr_hallway_photoframe_CAMERA");
    AwaitScene(kCamera);
    // The camera, then the pictures folder, are asked for once.
    Do("tap btn_ok\nwait 0.5\ntap btn_ok\nuntil idle\nface pose 0 0 0.45\nwait 1");
    EXPECT_FALSE(IsActive("PermissionNotice"));

    Do("tap Filter_flowers\nwait 0.5\ntap Filter_stars\nwait 0.5\ntap Filter_bear\nwait 0.5\ntap "
       "TouchPad\nwait 0.3");
    EXPECT_TRUE(IsActive("band"));
    Do("tap ShutterButton\nuntil active Preview 1\ntap SaveButton\nwait 0.5\ntap CancelButton\nwait 0.3");
    EXPECT_TRUE(IsActive("FilterStrip"));
    EXPECT_THAT(TracedNames("sound"), Contains("camera_shutter"));
    EXPECT_FALSE(std::filesystem::is_empty(folder.path / "Pictures" / "mibbo town"));

    Do("tap BackButton");
    AwaitScene(kHallway);
    Do("wait 1");
    // The photo just taken hangs in the hall's own frame, which leads back in only while it shows one.
    EXPECT_FALSE(IsActive("hallway_photo_display/empty"));
    Do("tap hallway_photo_display");
    AwaitScene(kCamera);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraPlay, testing::Values(IVec2{1280, 720}, IVec2{1920, 1080}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
