/*
 * Takes the login gift through the days by starting the app again and again on the same stored
 * preferences, each time with another date. Logging in leaves the panel open, if there is one, and
 * claiming closes it and waits for the prize to be presented. What a later login offers therefore
 * depends on the earlier ones in the same test.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LoginGift : public Playthrough {
protected:
    LoginGift() { offersLoginGift = true; }

    // The day goes into the date without padding, so it must have two digits.
    void LogIn(int dayOfMarch, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--scene", "LivingRoom_Space_Scene", "--now",
                                       fmt::format("2027-03-{}T09:00:00", dayOfMarch)});
        Start(options);
        Do("net off\nuntil idle\nwait 0.5");
    }
    bool IsOffered() { return IsActive("LoginRewardUIPanel(Clone)"); }
    void Claim(const std::string& button) { Do("tap " + button + "\nuntil sound item_space\nuntil idle"); }
    std::string Collection() { return Pref("PP_LOCAL_DATA").StringOr(); }
};

TEST_F(LoginGift, EightDaysWithOneMissed) {
    LogIn(10);
    EXPECT_THAT(TracedNames("event"), Contains("daily_reward_claimed"));
    EXPECT_FALSE(IsActive("prize_livingroom_robot"));
    Claim("btn_ok");
    EXPECT_TRUE(IsActive("Prizes/prize_livingroom_robot"));
    LogIn(10);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsActive("Prizes/prize_livingroom_robot"));

    // The 11th is missed. Counted from the 10th, the 12th is day 3, so day 2 shows as passed.
    LogIn(12);
    EXPECT_TRUE(IsActive("day_1/checked") && IsActive("day_2/passed") && IsActive("day_3/today"));
    Claim("day_3");
    EXPECT_EQ(Scene(), "BabyRoom_Space_Scene") << "a costume goes to the wardrobe";
    EXPECT_EQ(Pref("ConsecutiveLoginCount").AsInt(), 1);

    for (int day = 13; day <= 16; ++day) {
        LogIn(day);
        // Throws away what the login itself sent, so that the list below holds only what the claim
        // sends.
        Traced("notification");
        Claim("btn_ok");
        const Json::Array sent = Traced("notification");
        // The count is compared with a truth value: exactly one such notification on the 14th, the
        // third login in a row since the gap, and none on the other days.
        EXPECT_EQ(
            std::ranges::count_if(
                sent, [](const Json& one) { return one["id"].Dump().find("1001") != std::string::npos; }),
            day == 14)
            << day;
    }
    // The 16th is the seventh day from the 10th, and the last with a gift.
    EXPECT_EQ(Pref("EndedLoginRewardKey").AsInt(), 1);
    EXPECT_TRUE(IsActive("Prizes/prize_livingroom_crown"));
    EXPECT_THAT(Collection(), Not(HasSubstr("rocket")));

    LogIn(17);
    EXPECT_FALSE(IsOffered());
}

TEST_F(LoginGift, AClaimOutlastsAKillAndCountsOnce) {
    LogIn(10);
    Do("tap day_1");
    EXPECT_FALSE(IsActive("claim_hint"));
    Traced("sound");
    // A second tap while the claim is under way must not claim again.
    Do("tap 640,630");
    EXPECT_THAT(TracedNames("sound"), Not(Contains("gift_claimed")));
    Kill();
    LogIn(10);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsActive("Prizes/prize_livingroom_robot"));
}

// A start date that cannot be read, and one that puts the 10th beyond the seventh day. The sofa's
// answer shows that touch is not left locked.
TEST_F(LoginGift, APanelThatClosesUnclaimedFreesTheRoom) {
    for (const char* start : {"damaged", "2027-03-01"}) {
        SCOPED_TRACE(start);
        LogIn(10, {"--pref", fmt::format(R"(LoginRewardTimer_StartDate="{}")", start)});
        EXPECT_FALSE(IsOffered());
        Do("until active SpeechBubble 15\ntap pr_livingroom_sofa\nuntil sound living_sofa 1");
    }
    EXPECT_EQ(Pref("EndedLoginRewardKey").AsInt(), 1);
    EXPECT_EQ(Collection(), "");
}

}  // namespace
}  // namespace mibbo
