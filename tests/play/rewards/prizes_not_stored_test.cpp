/*
 * Checks that a prize which cannot be saved is not shown as won. The app starts with a working
 * disk, and only then is its process forbidden to write to files, so the failure falls on the
 * saving of the prize and not on the start.
 */
#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The disk takes no more bytes once the app has started, as when it fills during play.
class PrizesNotStored : public Playthrough {
protected:
    PrizesNotStored() { offersLoginGift = true; }

    void StartThenFillTheDisk(std::vector<std::string> options) {
        // A write beyond the limit raises SIGXFSZ, which ends a process by default. A child
        // process inherits an ignored signal, so the app gets a failed write instead. The test's
        // own handler is put back once the app runs.
        const auto handler = signal(SIGXFSZ, SIG_IGN);
        Start(std::move(options));
        signal(SIGXFSZ, handler);
        Do("net off\n until idle\n wait 0.5");
        // Zero for both the soft and the hard limit, set on the app's process alone.
        const rlimit nothing{};
        ASSERT_EQ(prlimit(Process(), RLIMIT_FSIZE, &nothing, nullptr), 0);
        Traced("toast");
    }

    void ExpectTheGentleMessage() {
        // Matches a list of exactly one, so a message shown twice fails too.
        EXPECT_THAT(TracedNames("toast"), ElementsAre(HasSubstr("could not keep")));
    }
};

TEST_F(PrizesNotStored, TheDaysGiftIsNotShownAsWonAndComesAgain) {
    StartThenFillTheDisk({"--scene", "LivingRoom_Space_Scene", "--now", "2027-03-10T09:00:00"});
    const Json before = Do("prefs")["prefs"];
    Do("tap day_1\n wait 3\n until idle");
    ExpectTheGentleMessage();
    EXPECT_FALSE(IsActive("LoginRewardUIPanel(Clone)"));
    EXPECT_FALSE(IsActive("Prizes/prize_livingroom_robot"));
    EXPECT_EQ(Do("prefs")["prefs"], before) << "nothing of it is kept, to be lost at the next start";

    // The new process has no such limit, and it is still the same day, so the gift must be on
    // offer again.
    Start({"--scene", "LivingRoom_Space_Scene", "--now", "2027-03-10T10:00:00"});
    Do("net off\n until idle\n wait 0.5");
    EXPECT_TRUE(IsActive("LoginRewardUIPanel(Clone)"));
}

TEST_F(PrizesNotStored, TheEggStaysWholeAndTheToyIsNotShown) {
    // The login gift is marked as finished, so that its panel stays out of the egg's way.
    StartThenFillTheDisk({"--game", "EggGameData", "--pref", "EndedLoginRewardKey=1"});
    for (int tap = 0; tap < 7; ++tap) Do("tap Canvas/egg");
    Do("until scene LivingRoom_Space_Scene 20\n until idle");
    ExpectTheGentleMessage();
    EXPECT_THAT(TracedNames("sound"), testing::Not(testing::Contains("toy_appear")));
    EXPECT_EQ(Pref("PP_LOCAL_DATA").StringOr(), "");
    EXPECT_EQ(Pref("DailyEggCompleted").IntOr(0), 0);
}

}  // namespace
}  // namespace mibbo
