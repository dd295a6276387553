/*
 * Opens the small menu scene in front of the hair try-on and the filters on a picture of a face,
 * and checks when its two ways in unlock. Open decides both permissions between Launch and Start,
 * so the menu finds them settled; the test of a first request launches by hand to leave them
 * undecided. Buttons are judged by their interactable flag and the message by the check result
 * text.
 */
#include <gtest/gtest.h>

#include "app/start_up.h"
#include "ar/hairtryon/menu.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "platform/device/permissions.h"
#include "support/app_test.h"

namespace mibbo::ar::hairtryon {
namespace {

// Worked out before main runs, so RootFolder has to answer without a launched app.
const std::filesystem::path kFace = Application::RootFolder() / "tests/fixtures/drawn_face.jpg";

/// The corner opened from the tablet's name for it, on a picture of a face.
class CornerMenu : public AppTest {
protected:
    void Open(bool cameraAllowed, const std::string& scene = "ARCameraScene") {
        options.scene = scene;
        options.developer = true;
        options.camera = kFace.string();
        Launch();
        platform::Permissions::Set(platform::Permission::Camera, cameraAllowed);
        platform::Permissions::Set(platform::Permission::Storage, true);
        app->Start();
        // Waits for the scene under the name it was asked for, which lets the same helper open the
        // menu as Menu too.
        ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == scene && app::IsIdle(); }));
    }

    static Menu& TheMenu() { return *Scenes::Find<Menu>(); }
    static bool IsOn(const Ref<Button>& button) { return button->interactable; }
};

TEST_F(CornerMenu, TheWaysInOpenOnceTheCameraAndTrackerAnswer) {
    Open(true);
    EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Portrait);
    ASSERT_TRUE(RunUntil([] { return IsOn(TheMenu().m_hairButton); }));
    EXPECT_TRUE(IsOn(TheMenu().m_arFilterButton));
    EXPECT_EQ(TheMenu().m_checkResultText->text, "");
}

TEST_F(CornerMenu, WithoutTheCameraTheWaysInStayShutAndSaySoButHomeLeads) {
    Open(false);
    // Nothing signals that a button stays shut, so time is given for a late unlocking to show
    // itself.
    RunFor(3);
    EXPECT_FALSE(IsOn(TheMenu().m_hairButton));
    EXPECT_FALSE(IsOn(TheMenu().m_arFilterButton));
    EXPECT_NE(TheMenu().m_checkResultText->text, "");

    Tap("btn_hair");
    RunFor(1);
    EXPECT_EQ(Scenes::CurrentName(), "ARCameraScene");

    Tap("btn_home");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Hallway_Space_Scene"; }, 10));
    EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Landscape);
}

TEST_F(CornerMenu, ACameraNeverAskedForIsAskedForAndOpensTheWaysInWhenAllowed) {
    options.scene = "ARCameraScene";
    options.developer = true;
    options.camera = kFace.string();
    Launch();
    app->Start();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "ARCameraScene"; }));
    RunFor(2);
    // Two seconds on, the ways in are still shut: they wait for the child's answer, not for time.
    EXPECT_FALSE(IsOn(TheMenu().m_hairButton));
    Tap("btn_ok");
    ASSERT_TRUE(RunUntil([] { return IsOn(TheMenu().m_hairButton); }));
    EXPECT_TRUE(platform::Permissions::IsGranted(platform::Permission::Camera));
}

TEST_F(CornerMenu, TheTryOnsSettingsComeBackToTheSameCorner) {
    Open(true, "Menu");
    EXPECT_TRUE(Scenes::Find<Menu>());
    ASSERT_TRUE(RunUntil([] { return IsOn(TheMenu().m_arFilterButton); }));
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
