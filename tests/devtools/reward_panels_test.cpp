/*
 * Covers the developer's reward tools: the settings screen that stores which overlay is used, the
 * overlays that draw and clear prizes in a room, and the switches panel over the HUD. The screen
 * only writes stored settings; a room reads them when it is entered, so a change takes effect in
 * the next room. Drawn prizes end up in the shared DataManager, and the tests compare its
 * collection with the text of the overlay. Touches are locked while a prize arrives, so a second
 * draw has to wait for that to end.
 */
#include <gmock/gmock.h>

#include "devtools/devtools_fixture.h"
#include "rewards/login/login_reward_timer.h"
#include "shell/collection/data_manager.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::devtools {
namespace {

using shell::DataManager;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Names of the stored settings behind the two overlays. The screen writes them, and the room tests
// store them directly.
constexpr char kAllOverlay[] = "UsingRewardTestUI";
constexpr char kRoomOverlay[] = "UsingSpaceRewardTestUI";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // The bound includes the size, so a trailing newline yields a last empty line. For "a\n" the
    // first round takes "a", the second starts at 2 and takes the empty rest, and start = 3 ends
    // the loop. A missing newline gives npos, which min turns into the text's length.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

int CollectedIn(std::string_view room) {
    const auto& collected = DataManager::Instance()->GetListCollection();
    // Finds the room's name anywhere in the key, not only in its prefix, so a room whose name is
    // contained in another's would be counted with it.
    return static_cast<int>(std::ranges::count_if(
        collected, [&](const auto& item) { return item.nameKey.find(room) != std::string::npos; }));
}

class SettingsScreen : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Enter("VIDScene");
    }

    // Holds label and keys together, so that one comparison covers the whole state and a failure
    // cannot hide a second one.
    struct Shown {
        std::string label;
        bool offEnabled;
        bool allEnabled;
        bool roomEnabled;
        bool operator==(const Shown&) const = default;
    };

    static Shown Now() {
        return {TextOf("txt_reward_test"), Enabled("key_overlay_off"), Enabled("key_overlay_all"),
                Enabled("key_overlay_room")};
    }

    // Gives the all-rooms switch first and the room switch second; the expected pairs rely on that
    // order.
    static std::pair<int, int> Switches() {
        return {StoredSettings::GetInt(kAllOverlay), StoredSettings::GetInt(kRoomOverlay)};
    }
};

TEST_F(SettingsScreen, TheTwoOverlaysTakeTurnsAndOffIsThereExactlyWhenOneIsOn) {
    EXPECT_EQ(Now(), (Shown{"Reward Test UI Off", false, true, true}));

    Press("key_overlay_room");
    // Turning one overlay on clears the other, and the key of the one in use is disabled.
    EXPECT_EQ(Switches(), std::pair(0, 1));
    EXPECT_EQ(Now(), (Shown{"Specific Space Test On", true, true, false}));

    Press("key_overlay_all");
    EXPECT_EQ(Switches(), std::pair(1, 0));
    EXPECT_EQ(Now(), (Shown{"All Space Test On", true, false, true}));

    Press("key_overlay_off");
    EXPECT_EQ(Switches(), std::pair(0, 0));
    EXPECT_EQ(Now(), (Shown{"Reward Test UI Off", false, true, true}));

    // Both on can only have been stored by hand; the screen still says what it can.
    Enter("VIDScene", {{kAllOverlay, 1}, {kRoomOverlay, 1}});
    EXPECT_EQ(Now(), (Shown{"", true, false, false}));
}

TEST_F(SettingsScreen, TheLoginKeysSwitchTheGiftThatTheRoomsRead) {
    Press("key_login_on");
    EXPECT_EQ(StoredSettings::GetInt("UsingLoginReward"), 1);
    // Two settings with nearly the same name are written together. Dropping either would leave its
    // readers with the old state.
    EXPECT_EQ(StoredSettings::GetInt("UseLoginReward"), 1);
    Press("key_login_off");
    EXPECT_EQ(StoredSettings::GetInt("UsingLoginReward"), 0);
    EXPECT_EQ(StoredSettings::GetInt("UseLoginReward"), 0);
}

TEST_F(SettingsScreen, TheDayKeysMoveTheLoginClock) {
    const auto timer = rewards::LoginRewardTimer::Instance();
    // Stops here if there is no timer, since the lines below use it directly.
    ASSERT_TRUE(timer);
    // A reset starts the gift's week anew, from today.
    Press("key_reset_day");
    EXPECT_EQ(timer->GetCurrentDayNumber(), 1);
    Press("key_next_day");
    Press("key_next_day");
    EXPECT_EQ(timer->GetCurrentDayNumber(), 3);
    Press("key_reset_day");
    EXPECT_EQ(timer->GetCurrentDayNumber(), 1);
}

TEST_F(SettingsScreen, ItsWaysOutLeadToTheLivingRoomAndTheSandbox) {
    Press("key_living_room");
    AwaitScene(kLivingRoom);
    // The first way out has left the screen, so the app is started on it again before the second
    // is tried.
    Enter("VIDScene");
    Press("key_sandbox");
    AwaitScene("DevSandbox");
}

class RoomOverlay : public DevtoolsTest {};

TEST_F(RoomOverlay, CountsAndListsThisRoomsPrizesWithoutTheirRoomsPrefix) {
    Enter(kLivingRoom, {{kRoomOverlay, 1}});
    EXPECT_TRUE(Shows("room_prizes"));
    EXPECT_FALSE(Shows("all_prizes"));
    // The expected total is counted from the prize data, so adding prizes to the room does not
    // break the test.
    const int prizes = static_cast<int>(std::ranges::count_if(
        DataManager::Instance()->GetListSurpriseEgg(),
        [](const auto& prize) { return prize.nameKey.starts_with("prize_livingroom_"); }));
    // Two prizes are drawn below, and at least one has to be left over, so that running out plays
    // no part here.
    ASSERT_GT(prizes, 2);
    EXPECT_EQ(TextOf("txt_room_prizes"),
              fmt::format("<color=red>livingroom</color>\nTotal Count: {0}\nTotal Remaining Count: {0}\n"
                          "Collection Count: 0",
                          prizes));

    for (int draw = 0; draw < 2; ++draw) {
        // The path is needed because the other overlay has a key of the same name.
        Press("room_prizes/keys/key_draw");
        // The prize's arrival holds touches until it is over.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(shell::CommonUtilities::canTouch); }));
    }
    EXPECT_EQ(CollectedIn("livingroom"), 2);
    const std::vector<std::string> lines = Lines(TextOf("txt_room_prizes"));
    // Four lines of heading and counts, then one for each of the two drawn prizes, which start at
    // index 4.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Collection Count: 2");
    for (const std::string& name : {lines[4], lines[5]}) {
        EXPECT_THAT(name, Not(HasSubstr("prize_"))) << name;
        // Putting the prefix back has to give a known prize, which shows that the overlay cut off
        // the prefix and nothing more.
        EXPECT_TRUE(DataManager::Instance()->GetSurpriseEggData("prize_livingroom_" + name)) << name;
    }

    Press("room_prizes/keys/key_clear");
    EXPECT_EQ(CollectedIn("livingroom"), 0);
    EXPECT_THAT(TextOf("txt_room_prizes"), HasSubstr("Collection Count: 0"));
}

TEST_F(RoomOverlay, SaysWhenTheRoomHasNothingLeftAndForgetsThatOnClear) {
    Enter(kLivingRoom, {{kRoomOverlay, 1}});
    // Collects the room's prizes directly, without draws and their arrivals, so that the one press
    // below finds nothing left.
    for (const auto& prize : DataManager::Instance()->GetListSurpriseEgg()) {
        if (prize.nameKey.starts_with("prize_livingroom_"))
            ASSERT_TRUE(DataManager::Instance()->CollectGambleItem(prize.id, prize.nameKey));
    }
    Press("room_prizes/keys/key_draw");
    EXPECT_TRUE(Shows("room_prizes_won"));
    Press("room_prizes/keys/key_clear");
    // The notice has to go together with the collection, because after clearing there are prizes
    // to draw again.
    EXPECT_FALSE(Shows("room_prizes_won"));
    EXPECT_EQ(CollectedIn("livingroom"), 0);
}

TEST_F(RoomOverlay, ItsKeysWaitWhileTouchesAreLocked) {
    Enter(kLivingRoom, {{kAllOverlay, 1}});
    ASSERT_TRUE(Shows("all_prizes"));
    shell::CommonUtilities::canTouch = false;
    // Taken as a number before the press, so the checks hold whatever was in the collection at the
    // start.
    const int before = DataManager::Instance()->GetCountCollection();
    Press("all_prizes/keys/key_draw");
    EXPECT_EQ(DataManager::Instance()->GetCountCollection(), before);
    shell::CommonUtilities::canTouch = true;
    Press("all_prizes/keys/key_draw");
    // Waits for the arrival to finish before counting. The increase of exactly one also shows that
    // the press made during the lock was dropped, not kept for later.
    ASSERT_TRUE(RunUntil(app::IsIdle));
    EXPECT_EQ(DataManager::Instance()->GetCountCollection(), before + 1);
    EXPECT_THAT(TextOf("txt_all_prizes"), StartsWith("Total Count: "));
}

TEST_F(RoomOverlay, ASwitchChangedInARoomShowsFromTheNextRoomOn) {
    Enter(kLivingRoom, {{kRoomOverlay, 1}});
    StoredSettings::SetInt(kRoomOverlay, 0);
    StoredSettings::SetInt(kAllOverlay, 1);
    // The room has time to notice the new settings and must not act on them.
    RunFor(0.5);
    EXPECT_TRUE(Shows("room_prizes"));
    EXPECT_FALSE(Shows("all_prizes"));

    shell::TransitionManager::Instance()->LoadLevel(kKitchen);
    AwaitScene(kKitchen);
    EXPECT_FALSE(Shows("room_prizes"));
    EXPECT_TRUE(Shows("all_prizes"));
    // This panel is hidden, yet its text already names the new room: the overlay updates it
    // whether it is shown or not. The lookup works because it includes inactive objects.
    EXPECT_THAT(TextOf("txt_room_prizes"), StartsWith("<color=red>kitchen</color>"));
}

class SwitchesPanel : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Enter(kLivingRoom);
    }

    // Read from the timer, since the day depends on its state and cannot be written into the
    // expected text.
    static std::string Day() {
        return std::to_string(rewards::LoginRewardTimer::Instance()->GetCurrentDayNumber());
    }
};

TEST_F(SwitchesPanel, ShowsTheDayAndWhetherTheGiftRunsAndStepsTheHudAside) {
    Press("key_switches");
    EXPECT_TRUE(Shows("switches"));
    // The panel takes the place of the HUD's keys and buttons, so whatever closes it has to bring
    // both groups back.
    EXPECT_FALSE(Shows("OverlayUIContainer/developer/keys"));
    EXPECT_FALSE(Shows("OverlayUIContainer/buttons"));
    // Never switched, the gift is off, and only the key that turns it on is offered.
    EXPECT_EQ(TextOf("txt_login_day"), "Day " + Day() + " \n현재 활성화 상태: False");
    EXPECT_TRUE(Enabled("key_reward_on"));
    EXPECT_FALSE(Enabled("key_reward_off"));

    Press("key_reward_on");
    EXPECT_EQ(StoredSettings::GetInt("UsingLoginReward"), 1);
    // The Korean words mean "current activation state". The text and both keys follow the press
    // while the panel stays open.
    EXPECT_EQ(TextOf("txt_login_day"), "Day " + Day() + " \n현재 활성화 상태: True");
    EXPECT_FALSE(Enabled("key_reward_on"));
    EXPECT_TRUE(Enabled("key_reward_off"));

    Press("switches/btn_close");
    EXPECT_FALSE(Shows("switches"));
    EXPECT_TRUE(Shows("OverlayUIContainer/developer/keys"));
    EXPECT_TRUE(Shows("OverlayUIContainer/buttons"));
}

TEST_F(SwitchesPanel, ALoadWhileItIsOpenLeavesTheHudWhole) {
    Press("key_switches");
    // The panel is never closed by its own key here. The load has to do what that key does, or the
    // next room would have no HUD buttons.
    shell::TransitionManager::Instance()->LoadLevel(kKitchen);
    AwaitScene(kKitchen);
    EXPECT_FALSE(Shows("switches"));
    EXPECT_TRUE(Shows("OverlayUIContainer/developer/keys"));
    EXPECT_TRUE(Shows("OverlayUIContainer/buttons"));
}

}  // namespace
}  // namespace mibbo::devtools
