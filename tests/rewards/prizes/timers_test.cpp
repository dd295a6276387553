/*
 * Checks the two timers that offer something once per calendar day, the egg and the login gift.
 * The tests write the stored last use or call the timers' own methods, then compare availability
 * and the hours left until midnight.
 */
#include "rewards/egg/egg_timer.h"
#include "rewards/login/login_reward_timer.h"
#include "support/app_test.h"

namespace mibbo::rewards {
namespace {

class RewardTimers : public AppTest {
protected:
    // Set in the constructor because it runs before SetUp(), so the app already starts with the
    // gift on offer.
    RewardTimers() { offersLoginGift = true; }
};

TEST_F(RewardTimers, TheEggReturnsWithTheNextCalendarDay) {
    const EggTimer& timer = SceneObject::Create("EggTimer").Add<EggTimer>();
    // The expected hours put the clock at ten in the morning, with 14 left until midnight. A use
    // one second before the last midnight already counts as yesterday's. A use two days ahead
    // waits 48 hours more, 62 in all.
    const std::tuple<const char*, bool, int> cases[] = {{"2027-03-10T00:00:00", false, 14},
                                                        {"2027-03-09T23:59:59", true, 0},
                                                        {"2027-03-12T09:00:00", false, 62},
                                                        {"damaged", true, 0}};
    for (const auto& [lastUse, available, hoursLeft] : cases) {
        StoredSettings::SetString("EggTimer", lastUse);
        // A little over a second, to let the timer notice the changed record.
        RunFor(1.1);
        EXPECT_EQ(timer.IsAvailable(), available) << lastUse;
        EXPECT_NEAR(timer.RemainingTime().TotalHours(), hoursLeft, 0.01) << lastUse;
    }
    // The last case was unreadable, and the timer has removed it.
    EXPECT_FALSE(StoredSettings::HasKey("EggTimer"));
}

TEST_F(RewardTimers, TheLoginDaysRunOutUnclaimedAndDevelopersCanBringThemBack) {
    auto& egg = SceneObject::Create("EggTimer").Add<EggTimer>();
    auto& timer = SceneObject::Create("LoginRewardTimer").Add<LoginRewardTimer>();
    // Before the first frame the day number is still 0, so a frame has to run before the timer is
    // used.
    EXPECT_EQ(timer.GetCurrentDayNumber(), 0);
    Step();
    timer.MarkAsUsedToday();
    egg.UseItem();
    EXPECT_FALSE(timer.IsAvailable());
    EXPECT_NEAR(timer.RemainingTime().TotalHours(), 14, 0.01);

    // Days advance although no gift is claimed. Days 2 to 7 each offer one; day 8 offers none and
    // the end is stored.
    for (int day = 2; day <= 8; ++day) {
        timer.AdvanceDayForDebug();
        EXPECT_EQ(timer.GetCurrentDayNumber(), day);
        EXPECT_EQ(timer.IsAvailable(), day < 8);
    }
    EXPECT_EQ(StoredSettings::GetInt("EndedLoginRewardKey"), 1);

    // Resetting the login timer also brings back the egg that was used above.
    timer.ResetTimerForDebug();
    EXPECT_TRUE(timer.IsAvailable() && egg.IsAvailable());
    EXPECT_EQ(timer.GetCurrentDayNumber(), 1);
}

}  // namespace
}  // namespace mibbo::rewards
