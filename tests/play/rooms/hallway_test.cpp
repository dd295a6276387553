/*
 * Checks how the hallway's props answer a touch, where its doors lead, and how the camera frame
 * behaves while another load is running. Two of the tests go round the room with the shared
 * helpers; the others call a prop's handlers directly and read the trace for the sounds they
 * started. The fixture enters the hallway anew for each test, so an open drawer or a half-run
 * count matters only within its own test.
 */
#include "platform/device/device.h"
#include "play/rooms/room_tour.h"
#include "rooms/hallway/simple_sound_control.h"
#include "rooms/hints/lead_animation_managers.h"
#include "rooms/touch/touchable.h"
#include "shell/title/app_initializer.h"
#include "shell/transition/transition_manager.h"

namespace mibbo {
namespace {

using Names = std::vector<std::string>;

constexpr char kCameraFrame[] = "pr_hallway_photoframe_CAMERA";

class Hallway : public RoomTour {
protected:
    void SetUp() override { Enter("Hallway_Space_Scene"); }

    /// The sounds that a touch starts at once.
    static Names Touch(const std::string& prop) {
        // Clears what was traced before, so the result holds only sounds started inside OnTouch,
        // not one that follows on a later frame.
        Trace::Take();
        Named(prop).Get<rooms::ITouchable>()->OnTouch(Vec3(0));
        return TakeTraced("sound");
    }

    void SupportFaceCamera() {
        // Memory size and probe are set before Init, because the answer that RunUntil waits for
        // depends on them.
        platform::Device::SetMemoryMb(16000);
        *shell::FaceTracking::probe = [] { return true; };
        SceneObject::Create("check").Add<shell::AppInitializer>().Init();
        ASSERT_TRUE(RunUntil(shell::AppInitializer::IsFaceArSupported));
    }
};

TEST_F(Hallway, EveryThingAnswers) {
    Visit({"pr_hallway_wool",
           "pr_hallway_plants_v02",
           "pr_basket_pink_Grp",
           "pr_basket_blue_Grp",
           "pr_hallway_hat",
           "pr_hallway_raincoat",
           "pr_hallway_umbrella",
           "pr_hallway_boots",
           "pr_hallway_drawers_v02",
           "pr_hallway_drawers_photoframe",
           "pr_hallway_photoframe_big",
           "ch_cat_zuvtown",
           "pr_hallway_clock",
           "pr_hallway_tricycle",
           "pr_hallway_telephone",
           "pr_hallway_photoframe_01",
           "pr_hallway_photoframe_02",
           kCameraFrame,
           "pr_hallway_pram",
           "pr_bathroom_mat",
           "pr_hallway_stairs",
           "pr_hallway_mouse",
           "pr_hallway_blocks"});
}

TEST_F(Hallway, EachDoorLeadsOutAndBackToItself) {
    const std::pair<const char*, const char*> doors[] = {{"door_livingroom", "LivingRoom_Space_Scene"},
                                                         {"door_babyroom", "BabyRoom_Space_Scene"},
                                                         {"door_bathroom", "BathRoom_Space_Scene"}};
    for (const auto& [door, scene] : doors) {
        GoThrough(door, scene);
        GoThrough("door_hallway", "Hallway_Space_Scene");
        // The way back must set Mibbo down beside the door he left by, not at one common start.
        EXPECT_LT(glm::distance(Mibbo().Position(), Named(door).Position()), 1.5f) << door;
    }
}

TEST_F(Hallway, APropsNamePicksItsSoundAndItsTouchPutsOffTheHint) {
    const std::pair<const char*, const char*> cases[] = {
        {"pr_hallway_photoframe_big", "bigframe"},
        {"pr_hallway_plants_v02", "hallwaypot_se"},
        {"pr_basket_blue_Grp", "storagebasket_se"},
        {"pr_basket_pink_Grp", "storagebasket_se"},
        {"ch_cat_zuvtown", "hallway_cat_meow"},
        {"pr_hallway_drawers_photoframe", "frame_domino_se"},
        {"pr_hallway_drawers_v02", "hallwaydrawer_se"},
        {"pr_bathroom_mat", "mat_se"},
        {"pr_hallway_photoframe_01", "picturechange_se"},
        {kCameraFrame, "picturechange_se"},
    };
    for (const auto& [prop, sound] : cases) {
        rooms::HallwayLeadAnimationManager::I()->leadTimer = 9;
        EXPECT_EQ(Touch(prop), Names{sound}) << prop;
        EXPECT_EQ(rooms::HallwayLeadAnimationManager::I()->leadTimer, 0) << prop;
    }
    // SupportFaceCamera has not been called in this test, and the camera frame, touched last,
    // gives its sound without starting a load.
    EXPECT_FALSE(shell::TransitionManager::Instance()->IsLoading());
}

TEST_F(Hallway, ATwoStatePropStaysDownThroughAHintUntilTheNextTouch) {
    const std::string drawers = "pr_hallway_drawers_v02";
    const SceneObject& drawer = Named(drawers + "/drawer_4");
    const float shutZ = drawer.LocalPosition().z;
    Touch(drawers);
    RunFor(2);
    // The hint comes while the drawer is open. It must move the drawer from there, not snap it
    // shut, so z stays more than 0.5 below shutZ until the second touch closes it.
    Named(drawers).Get<rooms::ILeadAnimation>()->PlayLeadAnimation();
    RunFor(0.5);
    EXPECT_EQ(StateOf(drawers), "moved_hint");
    EXPECT_LT(drawer.LocalPosition().z, shutZ - 0.5f);
    Touch(drawers);
    RunFor(2);
    EXPECT_NEAR(drawer.LocalPosition().z, shutZ, 1e-3f);
}

TEST_F(Hallway, TheCatPurrsOnTheFirstCallAfterATouchAndThenOnEverySixth) {
    const auto voice = Named("ch_cat_zuvtown").Get<rooms::SimpleSoundControl>();
    const auto purrs = [&](int calls) {
        std::string heard;
        Trace::Take();
        for (int call = 0; call < calls; ++call) {
            voice->PlayIdleSound();
            heard += TakeTraced("sound") == Names{"hallway_cat_purr"} ? 'x' : '.';
        }
        return heard;
    };
    // Calls 1 and 7 purr, with five silent ones between. After call 9 the next purr would be due
    // at call 13, but PlayTouchSound starts the count over, so call 10 purrs.
    EXPECT_EQ(purrs(9), "x.....x..");
    voice->PlayTouchSound();
    EXPECT_EQ(purrs(2), "x.");
}

TEST_F(Hallway, TheCameraFrameAsksForTheMaskToStayOnlyWhenItsLoadIsAccepted) {
    SupportFaceCamera();
    shell::TransitionManager::Instance()->LoadLevel("Hallway_Space_Scene");
    // The load begun above is still running, so the frame's own is refused. Raising the flag here
    // would hold the mask over a load that has nothing to do with the camera.
    Touch(kCameraFrame);
    EXPECT_FALSE(shell::CommonUtilities::stopEndTransition);
    AwaitScene("Hallway_Space_Scene");

    // Settled, the frame's load into the camera is accepted, and the mask stays until the camera has turned.
    const Names sounds = Touch(kCameraFrame);
    EXPECT_EQ(std::ranges::count(sounds, "item_button"), 1);
    EXPECT_TRUE(shell::TransitionManager::Instance()->IsLoading());
    EXPECT_TRUE(shell::CommonUtilities::stopEndTransition);
}

}  // namespace
}  // namespace mibbo
