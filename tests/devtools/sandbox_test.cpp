/*
 * Exercises the developers' sandbox scene: the tools sheet, a walking figure, the ads and language
 * switches, and a small shop with bank, queue and menus. Keys are submitted as events and stay
 * down until a matching release, and their effect shows after the next steps. Some state outlives
 * the scene, namely the stored settings, the language system and the global time scale, so several
 * tests leave and return or restart the app to see what lasts. Menus act on other objects,
 * stopping time or taking control from the keeper and the camera rig, and have to give that back
 * on closing.
 */
#include <gmock/gmock.h>

#include "characters/prototype/character_movement.h"
#include "devtools/devtools_fixture.h"
#include "devtools/overlay/dev_ui.h"
#include "devtools/overlay/temp_language_system.h"
#include "devtools/shop/camera_rig.h"
#include "devtools/shop/player_bank.h"
#include "devtools/shop/transaction_manager.h"
#include "devtools/shop/ui_controller.h"
#include "devtools/testing/ads_test.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"

namespace mibbo::devtools {
namespace {

constexpr char kSandbox[] = "DevSandbox";

class Sandbox : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Enter(kSandbox);
    }

    // Only submits the events; nothing moves until a step runs. Keys pressed with true stay held
    // until the same list is sent with false.
    static void Hold(std::initializer_list<const char*> keys, bool down) {
        for (const char* key : keys) Input::Submit(Input::KeyEvent{key, down});
    }

    static Vec3 Walker() { return Find("walker").Position(); }
    static bool Walking() { return Find("ch_bro").Get<Animator>()->GetBool("isWalking"); }
    // Looked up on each call, because returning to the scene creates a new dropdown.
    static Dropdown& Languages() { return *Find("language_dropdown").Get<Dropdown>(); }
};

TEST_F(Sandbox, TheFaceTimeSelectorGoesRoundFromR) {
    EXPECT_FALSE(Shows("dev_ui_sheet"));
    Press("key_dev_ui");
    ASSERT_TRUE(Shows("dev_ui_sheet"));
    EXPECT_TRUE(Shows("txt_dev_ui"));
    EXPECT_EQ(TextOf("txt_face_time"), "R");
    std::vector<std::string> shown;
    for (int press = 0; press < 4; ++press) {
        Press("key_face_time_next");
        shown.push_back(TextOf("txt_face_time"));
    }
    // Four presses complete the round from R back to R. One step back from there wraps to 3.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "R"}));
    Press("key_face_time_prev");
    EXPECT_EQ(TextOf("txt_face_time"), "3");

    Press("key_dev_ui");
    EXPECT_FALSE(Shows("dev_ui_sheet"));
    EXPECT_FALSE(Shows("txt_dev_ui"));
}

TEST_F(Sandbox, TheNotificationDelayTakesOnlyWholeNumbers) {
    Press("key_dev_ui");
    TextField& field = *Find("noti_seconds").Get<TextField>();
    field.SetValue("30");
    EXPECT_EQ(DevUI::I()->NotificationDelay(), 30);
    // "3x" and "1.5" begin with valid digits, so a parser that stops at the first bad character
    // would yield 3 or 1. The last good value of 30 has to stay instead.
    for (const char* typed : {"3x", "", "1.5", "soon"}) {
        field.SetValue(typed);
        EXPECT_EQ(DevUI::I()->NotificationDelay(), 30) << typed;
    }
}

TEST_F(Sandbox, TheReadoutSettlesAtTheFrameRate) {
    RunFor(2);
    // At 60 frames a second one frame takes 1000 / 60 = 16.67 ms, shown as 16.7. The two seconds
    // before let the readout settle.
    EXPECT_EQ(TextOf("frame_time_text"), "16.7 ms (60 fps)");
}

TEST_F(Sandbox, HeldArrowsWalkTaskoAtHisSpeedAndLettingGoStopsHimAtOnce) {
    const Vec3 start = Walker();
    Hold({"up", "left"}, true);
    // The keys take effect with this step, which may already move him. One more frame is 2 / 60 =
    // 0.033 units, within the tolerance of 0.05 below.
    Step();
    RunFor(1);
    EXPECT_TRUE(Walking());
    const Vec3 walked = Walker() - start;
    // Both axes get the same share, about 1.41 each for a length of 2. Without normalising, two
    // keys would give 2.83.
    EXPECT_NEAR(walked.x, walked.z, 1e-4);
    EXPECT_LT(walked.x, 0);
    EXPECT_NEAR(glm::length(walked), 2, 0.05);  // 2 units a second, diagonally too
    EXPECT_NEAR(walked.y, 0, 1e-5);

    Hold({"up", "left"}, false);
    Step();
    EXPECT_FALSE(Walking());
    const Vec3 stopped = Walker();
    RunFor(0.5);
    // Compared exactly, so there is no coasting after the release.
    EXPECT_EQ(Walker(), stopped);

    // Opposite keys cancel.
    Hold({"left", "right"}, true);
    RunFor(0.5);
    EXPECT_EQ(Walker(), stopped);
    EXPECT_FALSE(Walking());
    Hold({"left", "right"}, false);
}

TEST_F(Sandbox, TheAdsKeySwitchesTheTestModeAndSaysWhichWayItGoes) {
    EXPECT_EQ(TextOf("key_ads_test/label"), "Enable Ads Test Mode");
    Press("key_ads_test");
    EXPECT_TRUE(AdsTest::IsEnabled());
    // The label names what the next press will do, not the present state.
    EXPECT_EQ(TextOf("key_ads_test/label"), "Disable Ads Test Mode");
    Press("key_ads_test");
    EXPECT_FALSE(AdsTest::IsEnabled());
    EXPECT_EQ(StoredSettings::GetInt(AdsTest::PrefKey), 0);
    EXPECT_EQ(TextOf("key_ads_test/label"), "Enable Ads Test Mode");
}

TEST_F(Sandbox, TheLanguageIndexLastsAndAnyIndexPastTheListIsEnglish) {
    EXPECT_EQ(TempLanguageSystem::Instance()->GetLanguageCode(), "ko");
    Languages().SetValue(3);
    EXPECT_EQ(StoredSettings::GetInt(TempLanguageSystem::LANGUAGE_KEY), 3);
    EXPECT_EQ(TempLanguageSystem::Instance()->GetLanguageCode(), "pt");

    // A restart on the same data folder: the dropdown has to take its value from the stored
    // setting.
    Enter(kSandbox);
    EXPECT_EQ(Languages().Value(), 3);

    // The index lasts for the run, so a second visit hands it the new scene's dropdown.
    Press("btn_home");
    AwaitScene("VIDScene");
    Press("key_sandbox");
    AwaitScene(kSandbox);
    EXPECT_EQ(Languages().Value(), 3);
    // Setting it on the second visit shows that the new dropdown is connected to the language
    // system, not merely displaying the old index.
    Languages().SetValue(4);
    EXPECT_EQ(StoredSettings::GetInt(TempLanguageSystem::LANGUAGE_KEY), 4);
    EXPECT_EQ(TempLanguageSystem::Instance()->GetLanguageCode(), "es");

    // Goes straight to the language system, past the dropdown. An index below the list is treated
    // like one beyond it.
    for (const int index : {7, -1}) {
        TempLanguageSystem::Instance()->SetLanguage(index);
        EXPECT_EQ(TempLanguageSystem::Instance()->GetLanguageCode(), "en") << index;
    }
}

TEST_F(Sandbox, EscapePausesTheShopAndTheWayOutGivesTimeBack) {
    const Vec3 turning = Find("spinning_cube").Euler();
    Step();
    EXPECT_NE(Find("spinning_cube").Euler(), turning);

    Input::Submit(Input::KeyEvent{"escape", true});
    Step(2);
    EXPECT_TRUE(Shows("menu_pause"));
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    // Taken once the time scale is 0, so the cube has no turning left to do. RunFor still counts
    // down at that scale, which is why the rest of the test can go on.
    const Vec3 cube = Find("spinning_cube").Euler();
    RunFor(0.5);
    EXPECT_EQ(Find("spinning_cube").Euler(), cube);

    Press("btn_home");
    AwaitScene("VIDScene");
    // The time scale is global. If leaving did not restore it, the next scene would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Sandbox, TheShopsCoinsTimerAndQueue) {
    // Also clears the opening music from the trace, so the exact list of shop sounds below holds.
    EXPECT_THAT(TakeTraced("sound"), testing::Contains("sunny_day"));
    EXPECT_EQ(TextOf("txt_coins"), "$900.00");
    PlayerBank& bank = *Find("shop_bank").Get<PlayerBank>();
    // Takes 1000 from 900: the balance stops at 0 and does not become -100.
    bank.RemoveCoins(1000);
    EXPECT_EQ(bank.Coins(), 0);
    EXPECT_EQ(TextOf("txt_coins"), "$0.00");
    bank.AddCoins(1234567);
    EXPECT_EQ(TextOf("txt_coins"), "$1,234,567.00");
    Step(2);
    EXPECT_EQ(TakeTraced("sound"), (std::vector<std::string>{"clink", "chime"}));
    EXPECT_EQ(UIController::FormatTimer(125), "02:05");
    // Seconds are cut off, not rounded; rounding 59.9 would show a full minute.
    EXPECT_EQ(UIController::FormatTimer(59.9f), "00:59");

    const SceneObject& counter = Find("shop_counter");
    const auto& queue = Find("shop_counter").Get<TransactionManager>()->LinePositions();
    ASSERT_EQ(queue.size(), 10u);
    for (std::size_t place = 0; place < queue.size(); ++place) {
        // The places run straight ahead of the counter, 2 units apart and nearest first: the first
        // is 2 units away, the tenth 20.
        const Vec3 expected = counter.Position() + counter.Forward() * 2.f * static_cast<float>(place + 1);
        EXPECT_NEAR(glm::distance(queue[place], expected), 0, 1e-4) << place;
    }
}

TEST_F(Sandbox, AnOpenMenuTakesTheKeeperAndTheCameraRigOutOfThePlayersHands) {
    const auto& keeper = *Find("shop_keeper").Get<characters::CharacterMovement>();
    const auto& rig = *Find("camera_rig").Get<CameraRig>();
    Press("key_potions");
    ASSERT_TRUE(Shows("menu_potion_making"));
    EXPECT_FALSE(keeper.playerCanControlCharacter);
    // The rig is stopped by setting its speeds to zero, so closing the menu has to restore them.
    // They come back from the keeper's sensitivities, not from a remembered value.
    EXPECT_EQ(std::pair(rig.horizontalSpeed, rig.verticalSpeed), std::pair(0.f, 0.f));

    Press("menu_potion_making/btn_close");
    EXPECT_FALSE(Shows("menu_potion_making"));
    EXPECT_TRUE(keeper.playerCanControlCharacter);
    EXPECT_EQ(std::pair(rig.horizontalSpeed, rig.verticalSpeed),
              std::pair(keeper.maxSens_x, keeper.maxSens_y));
}

TEST_F(Sandbox, TheBubbleRidesOverTheKeeperFacingTheCamera) {
    // The bubble already exists as an inactive clone before the key is pressed; the key only shows
    // it.
    SceneObject& bubble = Find("shop_world_canvas/reaction_bubble(Clone)");
    EXPECT_FALSE(bubble.IsActive());
    Press("key_bubble");
    ASSERT_TRUE(bubble.IsActive());
    EXPECT_NEAR(glm::distance(bubble.Position(), Find("bubble_anchor").Position()), 0, 1e-4);
    // A dot product of -1 means opposite directions: the bubble is turned against the camera's
    // line of view, not towards the camera's position.
    EXPECT_NEAR(glm::dot(bubble.Forward(), Camera::Main()->Object().Forward()), -1, 1e-4);
}

}  // namespace
}  // namespace mibbo::devtools
