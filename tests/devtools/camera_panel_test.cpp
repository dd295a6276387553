/*
 * Works the camera sheet of the developer tools through its sliders and its save, load and reset
 * keys, and compares the live camera, the labels and the settings file. Values go from a slider
 * straight to the camera, from the camera to the file on save, and from the file back to camera,
 * sliders and labels on load. Reset also holds the player and lifts his viewport limit, so the
 * order of keys matters: a load frees only the player, a save restores both.
 */
#include <gmock/gmock.h>

#include "characters/movement/player_controller.h"
#include "devtools/camera/camera_settings_manager.h"
#include "devtools/devtools_fixture.h"
#include "engine/render/camera.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/slider.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/viewport_boundary_limiter.h"

namespace mibbo::devtools {
namespace {

using testing::HasSubstr;

class CameraPanel : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Open();
    }

    // Starts the whole app again on the same data folder, so a second call acts as a later run
    // that finds the earlier run's file. It returns void because ASSERT_TRUE needs that.
    void Open() {
        Enter(kLivingRoom);
        Press("key_camera_panel");
        ASSERT_TRUE(Shows("camera_sheet"));
    }

    // Looks the component up on each call. A reference kept across Open would point into the
    // previous run.
    static rooms::CameraBoundaryFollow& Follow() {
        return *Find("Main Camera").Get<rooms::CameraBoundaryFollow>();
    }
    static float FieldOfView() { return Follow().targetCamera->fieldOfView; }
    static Slider& SliderOf(std::string_view name) { return *Find(name).Get<Slider>(); }
    static std::optional<std::string> File() { return ReadWholeFile(CameraSettingsManager::FilePath()); }
    static bool Limits() { return Find("Player_mibbo").Get<rooms::ViewportBoundaryLimiter>()->enableLimit; }
    static bool PlayerMoves() {
        // He may carry more than one controller, and he counts as moving only if all of them are
        // enabled. With none at all this would also be true.
        const auto controllers = Find("Player_mibbo").GetAll<characters::PlayerController>();
        return std::ranges::all_of(controllers,
                                   [](const auto& controller) { return controller->IsEnabled(); });
    }
};

TEST_F(CameraPanel, ItsSlidersMoveTheLiveCameraAndSaveWritesWhatItHas) {
    SliderOf("slider_offset_x").SetValue(1.5f);
    SliderOf("slider_offset_y").SetValue(4.5f);
    SliderOf("slider_offset_z").SetValue(-8);
    SliderOf("slider_fov").SetValue(50);
    SliderOf("slider_rotation_x").SetValue(20);
    // These numbers are exact in binary, so the floats can be compared without a tolerance.
    EXPECT_EQ(Follow().charcterOffset, Vec3(1.5f, 4.5f, -8));
    EXPECT_EQ(FieldOfView(), 50);
    EXPECT_EQ(Follow().cameraRotationOffset.x, 20);
    EXPECT_EQ(TextOf("txt_offset_y"), "Y 4.5");
    EXPECT_EQ(TextOf("txt_rotation_x"), "Rot X 20.0");

    Press("key_save_camera");
    const Json saved = Json::Parse(File().value());
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.Members()) members.push_back(name);
    // Compares the member names in order and as a whole, so an additional, renamed or reordered
    // member fails here.
    EXPECT_EQ(members, (std::vector<std::string>{"characterOffset", "cameraFOV", "cameraRotationOffset"}));
    EXPECT_EQ(saved["characterOffset"]["y"].AsFloat(), 4.5f);
    EXPECT_EQ(saved["cameraFOV"].AsFloat(), 50);
    EXPECT_EQ(saved["cameraRotationOffset"]["x"].AsFloat(), 20);
    EXPECT_TRUE(Shows("txt_camera_saved"));
    EXPECT_THAT(TextOf("txt_camera_saved"),
                HasSubstr("X: 1.5, Y: 4.5, Z: -8.0\nFOV: 50.0\nRotation X: 20.0, Y: 0.0, Z: 0.0"));
}

TEST_F(CameraPanel, NoFieldOfViewBelowADegreeReachesTheCamera) {
    SliderOf("slider_fov").SetValue(-40);
    EXPECT_EQ(FieldOfView(), CameraSettingsManager::kLeastFOV);
    // The label keeps what the slider says, while the camera gets the least allowed value. The
    // limit therefore sits between slider and camera, not in the slider.
    EXPECT_EQ(TextOf("txt_fov"), "-40.0");
    SliderOf("slider_fov").SetValue(0);
    EXPECT_EQ(FieldOfView(), CameraSettingsManager::kLeastFOV);
}

TEST_F(CameraPanel, ResetGivesTheDefaultsAndHoldsMibboUntilSaveWithoutWritingAFile) {
    SliderOf("slider_offset_y").SetValue(2);
    Press("key_save_camera");
    // Kept as whole contents, so that the later comparison can show that reset leaves the file
    // alone.
    const std::optional<std::string> before = File();
    ASSERT_TRUE(before);

    Press("key_reset_camera");
    EXPECT_EQ(Follow().charcterOffset, Vec3(0, 3, -10));
    EXPECT_EQ(FieldOfView(), CameraSettingsManager::kDefaultFOV);
    EXPECT_EQ(Follow().cameraRotationOffset, Vec3(0));
    // Reset has to move the sliders as well. A slider left behind would disagree with the camera
    // and put its old value back at the next touch.
    EXPECT_EQ(SliderOf("slider_offset_z").Value(), -10);
    EXPECT_EQ(TextOf("txt_offset_z"), "Z -10.0");
    EXPECT_EQ(TextOf("txt_fov"), "40.0");
    EXPECT_FALSE(Limits());
    EXPECT_FALSE(PlayerMoves());
    EXPECT_EQ(File(), before);

    // Load gives him back his feet, but not the limit.
    Press("key_load_camera");
    EXPECT_TRUE(PlayerMoves());
    EXPECT_FALSE(Limits());
    // The height of 2 comes from the file saved at the start, not from the default of 3 that reset
    // had just set.
    EXPECT_EQ(Follow().charcterOffset.y, 2);

    // After this reset the height is 3 while the file still holds 2, so the save has to change the
    // file. It is also what brings the limit back.
    Press("key_reset_camera");
    Press("key_save_camera");
    EXPECT_TRUE(PlayerMoves());
    EXPECT_TRUE(Limits());
    EXPECT_NE(File(), before);
}

TEST_F(CameraPanel, ASavedCameraComesBackInALaterRun) {
    SliderOf("slider_offset_x").SetValue(-2.5f);
    SliderOf("slider_fov").SetValue(28);
    SliderOf("slider_rotation_x").SetValue(22);
    Press("key_save_camera");

    Open();
    // Starting the app does not apply the saved camera; only the load key does.
    EXPECT_NE(FieldOfView(), 28);
    Press("key_load_camera");
    EXPECT_EQ(Follow().charcterOffset.x, -2.5f);
    EXPECT_EQ(FieldOfView(), 28);
    EXPECT_EQ(Follow().cameraRotationOffset.x, 22);
    EXPECT_EQ(SliderOf("slider_fov").Value(), 28);
    EXPECT_EQ(TextOf("txt_offset_x"), "X -2.5");
}

TEST_F(CameraPanel, LoadLeavesTheCameraAsItIsWithoutAFileOrWithABadOne) {
    const Vec3 offset = Follow().charcterOffset;
    const float fov = FieldOfView();
    // The malformed entries fail in different ways: text that is not JSON, an offset without y and
    // z together with a missing rotation, and an otherwise complete file whose z is a word. The
    // last two hold a usable field of view of 30, which must not be taken over on its own.
    for (const char* contents : {"", "not json {", R"({"characterOffset": {"x": 1}, "cameraFOV": 30})",
                                 R"({"characterOffset": {"x": 1, "y": 2, "z": "far"}, "cameraFOV": 30,
                                     "cameraRotationOffset": {"x": 0, "y": 0, "z": 0}})"}) {
        // An entry without text writes nothing. A file once written stays for the passes after it,
        // so such an entry has to come first.
        if (*contents) WriteWholeFile(CameraSettingsManager::FilePath(), contents);
        // Reset holds the player, which gives the final check its meaning: even a load that fails
        // has to free him. The two lines after it put the camera back, so a load that fell back to
        // the defaults would show.
        Press("key_reset_camera");
        Follow().charcterOffset = offset;
        Follow().targetCamera->fieldOfView = fov;
        Press("key_load_camera");
        EXPECT_EQ(Follow().charcterOffset, offset) << contents;
        EXPECT_EQ(FieldOfView(), fov) << contents;
        EXPECT_TRUE(PlayerMoves()) << contents;
    }
}

}  // namespace
}  // namespace mibbo::devtools
