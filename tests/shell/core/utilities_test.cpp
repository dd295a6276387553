/*
 * Checks static shell helpers one call at a time: finding a room by name, logging a touched prop,
 * blocking room touches, and telling device kinds apart. The touch case needs a room entered
 * first, while the others work from plain values.
 */
#include "shell/common/device_helper.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

using UtilitiesTest = ShellTest;

TEST_F(UtilitiesTest, TheFirstRoomThatANameMentionsIsItsRoom) {
    // A name that mentions no room gives 0, so the rooms themselves count from 1.
    const std::pair<const char*, int> kNames[] = {{"Kitchen_Space_Scene", 1}, {"BabyRoom_bath", 2},
                                                  {"pr_clothes_hat", 3},      {"Yard_Space_Scene", 4},
                                                  {"HallWay_Space_Scene", 5}, {"GamePlayer", 0}};
    for (const auto& [name, index] : kNames) EXPECT_EQ(CommonUtilities::GetSpaceIndex(name), index) << name;
}

TEST_F(UtilitiesTest, APropTouchNamesItsRoomShortly) {
    CommonUtilities::SendLogObjectTouch(kLivingRoom, "sofa");
    EXPECT_THAT(TakeEvents("prop_touch"),
                testing::ElementsAre(R"({"scene":"livingroom","prop_type":"sofa"})"));
}

TEST_F(UtilitiesTest, AnyFingerOnTheInterfaceShieldsTheRoom) {
    Enter(kKitchen);
    hand.Down({640, 360});
    EXPECT_TRUE(CommonUtilities::CheckTouchable());
    // The first finger stays down on the room while finger 1 lands on the button.
    hand.Down(drive::PointToTouch("btn_map"), 1);
    EXPECT_FALSE(CommonUtilities::CheckTouchable());
}

TEST_F(UtilitiesTest, TellsTabletsAndFoldablesFromPhones) {
    EXPECT_EQ(DeviceHelper::ResolveByScreenMetrics(1080, 2400, 480), DeviceFormFactor::Mobile);
    // The diagonal is 1120 pixels, which makes 7 inches at 160 per inch, so a density of 0 counts
    // as 160.
    EXPECT_EQ(DeviceHelper::ResolveByScreenMetrics(672, 896, 0), DeviceFormFactor::Tablet)
        << "exactly 7 inches";
    EXPECT_TRUE(DeviceHelper::IsFoldableModel("maker sm-f936B"));
    EXPECT_FALSE(DeviceHelper::IsFoldableModel("SM-F93"));
}

}  // namespace
}  // namespace mibbo::shell
