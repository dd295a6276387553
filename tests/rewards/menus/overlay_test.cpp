/*
 * Checks the HUD buttons and the tablet that slides up over a dim: toggling, scene loads, the
 * scenes that show them, and which buttons can be touched. Some tests tap as a child would, others
 * call the overlay directly to catch it in mid-slide. The tablet rests open at height 0 and lies
 * below 0 on its way. Once closed it can no longer be found, so TabletY() may be called only while
 * it is shown.
 */
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "platform/device/device.h"
#include "rewards/menus/menu_fixture.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "shell/title/app_initializer.h"
#include "shell/title/device_checker.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {

class OverlayTest : public MenuTest {
protected:
    static OverlayUIContainer& Overlay() { return *OverlayUIContainer::Instance(); }
    static float TabletY() { return Scenes::Find("overlay_tablet")->Get<UiRect>()->AnchoredPosition().y; }

    // Asks for the pointer targets and not the scene's objects, so a button that exists but cannot
    // be touched is left out. Targets outside the overlay are dropped.
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& target : Pointers::Targets()) {
            if (target.object->IsWithin(Overlay().Object())) names.push_back(target.object->Name());
        }
        return names;
    }
};

TEST_F(OverlayTest, APanelSlidesUpOverTheDimAndTurnsBackInMidSlide) {
    TapAndWait("btn_bag");
    EXPECT_TRUE(OverlayUIContainer::IsUIOpen());
    EXPECT_EQ(TabletY(), 0);
    EXPECT_FLOAT_EQ(Scenes::Find("dim")->Get<Image>()->color.a, 200 / 255.f);

    // Starts closing the open tablet. After four frames it is under way, below 0, and the next
    // click must turn it round to rest at 0 again.
    Overlay().OnTabletButtonClick();
    Step(4);
    EXPECT_LT(TabletY(), 0);
    Overlay().OnTabletButtonClick();
    RunFor(0.5);
    EXPECT_EQ(TabletY(), 0);
    EXPECT_TRUE(Shows("dim"));

    TapAndWait("btn_bag");
    EXPECT_FALSE(OverlayUIContainer::IsUIOpen());
    EXPECT_FALSE(Shows("overlay_tablet"));
    EXPECT_FALSE(Shows("dim"));
}

TEST_F(OverlayTest, ASceneLoadClosesThePanelEvenInMidSlide) {
    // No frame runs before the scene change, so the load meets a slide that has only just begun.
    Overlay().OnTabletButtonClick();
    Enter(kKitchen);
    RunFor(0.5);
    EXPECT_FALSE(OverlayUIContainer::IsUIOpen());
    EXPECT_FALSE(Shows("overlay_tablet"));
    EXPECT_FALSE(Shows("dim"));

    // Opening once more shows that the interrupted slide left no offset behind.
    TapAndWait("btn_bag");
    EXPECT_EQ(TabletY(), 0);
}

TEST_F(OverlayTest, ItShowsInEveryRoomAndNowhereElse) {
    Enter("BathRoom_Ingame_Brush_Scene");
    EXPECT_FALSE(Shows("btn_bag"));
    Enter(kKitchen);
    EXPECT_TRUE(Shows("btn_bag"));

    // Hiding by hand lasts only until the next room is entered.
    Overlay().HideUI();
    Enter(kLivingRoom);
    EXPECT_TRUE(Shows("btn_bag"));
}

TEST_F(OverlayTest, AChildReachesNoDeveloperButton) {
    // The matcher is exact, so one additional reachable button fails the test.
    EXPECT_THAT(Reachable(), testing::UnorderedElementsAre("btn_missions", "btn_bag"));
    TapAndWait("btn_bag");
    EXPECT_THAT(Reachable(),
                testing::UnorderedElementsAre("btn_missions", "btn_bag", "btn_inventory", "btn_close"));
}

TEST_F(OverlayTest, NothingOpensWhileTouchesAreLocked) {
    shell::CommonUtilities::canTouch = false;
    TapAndWait("btn_bag");
    TapAndWait("btn_missions");
    EXPECT_FALSE(OverlayUIContainer::IsUIOpen());
    EXPECT_FALSE(Shows("mission_1"));
}

TEST_F(OverlayTest, TheTabletsCameraButtonStartsTheCameraWhereAFaceCanBeFollowed) {
    // Memory and probe are set before Init(), so the check meets a device that can follow a face.
    // Its answer comes later, hence the wait before the tablet is opened.
    platform::Device::SetMemoryMb(16000);
    *shell::FaceTracking::probe = [] { return true; };
    SceneObject::Create("check").Add<shell::AppInitializer>().Init();
    ASSERT_TRUE(RunUntil(shell::AppInitializer::IsFaceArSupported));
    TapAndWait("btn_tablet");
    Tap("btn_camera");
    EXPECT_TRUE(shell::TransitionManager::Instance()->IsLoading());
}

}  // namespace mibbo::rewards
