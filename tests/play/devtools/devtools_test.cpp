/*
 * Works the developer tools by touch: the prize overlays, the login gift's day, the camera panel
 * and the sandbox. Much of it is about what carries over, so a setting is changed in one scene or
 * run and then looked for in another. A last test enters without the developer option and checks
 * that the tools cannot be reached even if the overlay preferences are on.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";

/// A developer's round of the tools, by touch alone, at one screen size.
class DevtoolsPlay : public Playthrough, public testing::WithParamInterface<std::string> {
protected:
    // Used again within a test, this begins another run, where only stored settings are left from
    // the one before.
    void Open(const std::string& scene) { Enter(scene, {"--developer", "--size", GetParam()}); }

    void ToSettings() {
        Do("tap key_account");
        AwaitScene("VIDScene");
    }

    /// From the settings screen.
    void ToLivingRoom() {
        Do("tap key_living_room");
        AwaitScene(kLivingRoom);
    }

    float CameraHeight() {
        // Reads the camera's live value, not the panel's text. Index 1 is the y part, and the keys
        // must match the component's names letter for letter.
        return Get("Main Camera")["fields"]["CameraBoundaryFollow"]["charcterOffset"].At(1).AsFloat();
    }
};

TEST_P(DevtoolsPlay, ThePrizeOverlaysAndTheLoginGiftsDays) {
    Open(kLivingRoom);
    EXPECT_FALSE(IsActive("room_prizes"));
    ToSettings();
    Do("tap key_overlay_room");
    EXPECT_EQ(TextOf("txt_reward_test"), "Specific Space Test On");
    ToLivingRoom();
    ASSERT_TRUE(IsActive("room_prizes"));
    EXPECT_THAT(TextOf("txt_room_prizes"), HasSubstr("Collection Count: 0"));

    // Draw and clear are told apart by the count alone: 0, then 1, then 0 again.
    Do("tap room_prizes/keys/key_draw\nwait 1\nuntil idle");
    EXPECT_THAT(TextOf("txt_room_prizes"), HasSubstr("Collection Count: 1"));
    Do("tap room_prizes/keys/key_clear\nwait 0.5");
    EXPECT_THAT(TextOf("txt_room_prizes"), HasSubstr("Collection Count: 0"));

    ToSettings();
    Do("tap key_overlay_all\ntap key_reset_day\ntap key_next_day");
    ToLivingRoom();
    // A reset day offers the gift again, on its second day now.
    Do("until active LoginRewardUIPanel(Clone)\ntap btn_ok\nwait 3\nuntil idle");
    // Choosing the overlay for all prizes has replaced the one for the room.
    EXPECT_FALSE(IsActive("room_prizes"));
    ASSERT_TRUE(IsActive("all_prizes"));
    EXPECT_THAT(TextOf("txt_all_prizes"), StartsWith("Total Count: "));

    Do("tap key_switches\nwait 0.3");
    // The whole label is compared, line break included, so the day and the state are checked
    // together: the state goes from False to True while the day stays 2.
    EXPECT_EQ(TextOf("txt_login_day"), "Day 2 \n현재 활성화 상태: False");
    Do("tap key_reward_on\nwait 0.1");
    EXPECT_EQ(TextOf("txt_login_day"), "Day 2 \n현재 활성화 상태: True");
    Do("tap switches/btn_close\nwait 0.3");
    EXPECT_TRUE(IsActive("btn_bag"));
}

TEST_P(DevtoolsPlay, TheCameraPanelSavesAndAnotherRunLoadsIt) {
    Open(kLivingRoom);
    Do("tap key_camera_panel\nwait 0.3");
    // The drag is given by object names, from the handle to the end of its track, so it fits both
    // screen sizes.
    Do("drag 0.6 slider_offset_y/track/handle slider_offset_y/track/rim");
    const float tuned = CameraHeight();
    EXPECT_EQ(TextOf("txt_offset_y"), fmt::format("Y {:.1f}", tuned));
    Do("tap key_save_camera\nwait 0.2");
    EXPECT_THAT(TextOf("txt_camera_saved"), HasSubstr(fmt::format("Y: {:.1f}", tuned)));

    Open(kLivingRoom);
    // A new run does not apply the saved height by itself; the load key has to be tapped.
    EXPECT_NE(CameraHeight(), tuned);
    Do("tap key_camera_panel\nwait 0.3\ntap key_load_camera\nwait 0.2");
    // Compared exactly: the height must be stored in full, although the panel shows one decimal.
    EXPECT_EQ(CameraHeight(), tuned);
    Do("tap key_reset_camera\nwait 0.2");
    EXPECT_EQ(CameraHeight(), 3);
    EXPECT_EQ(TextOf("txt_offset_y"), "Y 3.0");
}

TEST_P(DevtoolsPlay, TheSandboxWalksPausesSwitchesAdsAndKeepsItsLanguage) {
    Open(kLivingRoom);
    ToSettings();
    Do("tap key_sandbox");
    AwaitScene("DevSandbox");
    Do("wait 2");
    // 1000 / 60 is 16.67, shown as 16.7. The exact match needs evenly timed frames.
    EXPECT_EQ(TextOf("frame_time_text"), "16.7 ms (60 fps)");

    const float x = Get("walker")["position"].At(0).AsFloat();
    Do("key up 1.5");
    // The up key walks towards lower x: 3 units in 1.5 seconds, or 2 a second.
    EXPECT_NEAR(Get("walker")["position"].At(0).AsFloat(), x - 3, 0.1);
    Do("key escape");
    EXPECT_TRUE(IsActive("menu_pause"));
    Do("tap key_resume");
    EXPECT_FALSE(IsActive("menu_pause"));

    Do("tap language_dropdown\nwait 0.3\ntap \"Item 3\"\nwait 0.3");
    EXPECT_EQ(TextOf("language_dropdown/Label"), "Português");
    Do("tap key_ads_test");
    // The label names what the next tap would do, so "Disable" means that the mode is now on.
    EXPECT_EQ(TextOf("key_ads_test/label"), "Disable Ads Test Mode");

    Do("tap btn_home");
    AwaitScene("VIDScene");
    ToLivingRoom();
    // The mode switched on in the sandbox shows in the living room as a counter.
    EXPECT_TRUE(IsActive("AdsCount"));
    EXPECT_THAT(TextOf("AdsCount"), StartsWith("Ad count: "));

    Open("DevSandbox");
    EXPECT_EQ(TextOf("language_dropdown/Label"), "Português");
}

// The strings go straight to the size option. With no name generator, the runs are numbered 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Sizes, DevtoolsPlay, testing::Values("1280x720", "1024x768"));

using DevtoolsHidden = Playthrough;

TEST_F(DevtoolsHidden, AChildReachesNoneOfIt) {
    // Even with the overlays switched on.
    Enter(kLivingRoom, {"--pref", "UsingRewardTestUI=1", "--pref", "UsingSpaceRewardTestUI=1"});
    // One list serves all the names below, so they are judged at the same moment.
    const Json targets = Do("targets");
    for (const char* name : {"key_account", "key_switches", "key_camera_panel", "key_draw", "key_clear",
                             "key_overlay_all", "key_sandbox"})
        EXPECT_TRUE(Target(targets, name).IsNull()) << name;
    for (const char* name : {"RewardTestUI", "CameraPanel", "developer"})
        EXPECT_FALSE(IsActive(name)) << name;
}

}  // namespace
}  // namespace mibbo
