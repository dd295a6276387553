/*
 * Plays the AR corner from the tablet in the hallway to a photograph that is kept, and back to the
 * hallway, on two sizes of screen. A picture file with a drawn face serves as the camera.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/playthrough.h"

namespace mibbo {
namespace {

constexpr char kHallway[] = "Hallway_Space_Scene";

class ArCornerPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    void StartInTheHallway() {
        const std::string face = (Application::RootFolder() / "tests/fixtures/drawn_face.jpg").string();
        Start({"--scene", kHallway, "--developer", "--camera", face, "--size",
               fmt::format("{}x{}", GetParam().x, GetParam().y)});
        Do("until idle\nwait 1");
    }

    /// The corner's ways in open once the tracker has loaded its model, which takes time of the machine's own
    /// rather than the game's.
    bool AwaitUsable(const std::string& button) {
        // At most a hundred rounds, each with a tenth of a second of real time for the loading and
        // a tenth of game time for the button to follow. A button that is not there yet counts as
        // not usable.
        for (int i = 0; i < 100; ++i) {
            if (Get(button)["fields"]["Button"]["interactable"].BoolOr(false)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            Do("wait 0.1");
        }
        return false;
    }
};

TEST_P(ArCornerPlay, FromTheTabletAWigIsColouredPhotographedHeartedAndKept) {
    StartInTheHallway();
    Do("tap btn_bag\nwait 0.8\nuntil idle\ntap key_camera");
    AwaitScene("ARCameraScene");
    // The camera, then the pictures folder, are asked for once.
    Do("tap btn_ok\nwait 0.5\ntap btn_ok\nuntil idle");
    ASSERT_TRUE(AwaitUsable("btn_hair"));

    Do("tap btn_hair");
    AwaitScene("MainScene");
    Do("face pose 0 0.01 0.45 6\nwait 1\ntap btn_shuffle\nwait 0.3\ntap btn_colour\nwait 0.3\ntap sv_square\n"
       "wait 0.3");
    EXPECT_TRUE(IsActive("colour_picker"));
    // Heart and save both belong to the preview, so they come before the wait, at whose end the
    // main screen must be back by itself.
    Do("tap btn_done\nwait 0.3\ntap btn_shutter\nuntil active PreviewCanvas 2\ntap btn_heart\ntap btn_save\n"
       "wait 3.2");
    EXPECT_TRUE(IsActive("MainCanvas"));
    EXPECT_TRUE(IsActive("photo_thumbnail_small(Clone)"));
    // A missing folder fails as well, because is_empty throws when there is nothing at the path.
    EXPECT_FALSE(std::filesystem::is_empty(folder.path / "Pictures" / "Glintface"));

    Do("tap btn_favourites\nwait 1");
    // The photograph is listed here because it was given its heart in the preview.
    EXPECT_TRUE(IsActive("photo_thumbnail_large(Clone)"));
    Do("tap btn_favourites_back\nwait 0.3\ntap btn_back");
    AwaitScene("Menu");
    Do("tap btn_home");
    AwaitScene(kHallway);
}

// GoogleTest allows letters, digits and underscores in these names, which "1280x720" keeps to.
INSTANTIATE_TEST_SUITE_P(Screens, ArCornerPlay, testing::Values(IVec2{1280, 720}, IVec2{1920, 1080}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
