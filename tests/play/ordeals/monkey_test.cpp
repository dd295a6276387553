/*
 * Lets a monkey tap at random from many starting points and then checks that no parent's gate was
 * passed, nothing was opened, and the child can still get home and walk. The seed picks the start,
 * the window, the language and the device, so a failing case can be run again by its number.
 * Upheaval adds sudden changes of clock, window and network between short bursts of play, and
 * TimeZone replays a flight across the date line with fixed times.
 */
#include <random>

#include "play/ordeals/ordeal.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The empty entry starts the app as a child would, with no scene or game named. There are 11
// starts, 7 shapes, 5 locales and 3 turns for the device, which share no common factor, so a
// combination comes back only after 1155 seeds. A list whose length shares a factor with another's
// would shorten that.
const std::vector<std::vector<std::string>> kStarts{
    {"--scene", "LivingRoom_Space_Scene"},
    {},
    {"--scene", "BathRoom_Ingame_BathGame"},
    {"--scene", "Kitchen_Space_Scene"},
    {"--scene", "BabyRoom_Ingame_Costume_Scene"},
    {"--scene", "Hallway_Space_Scene"},
    {"--game", "EggGameData"},
    {"--scene", "Yard_Space_Scene"},
    {"--scene", "BabyRoom_Space_Scene"},
    {"--scene", "BathRoom_Space_Scene"},
    {"--scene", "Title_Scene"},
};
constexpr std::array kShapes{"1280x720", "1024x768", "1600x720", "2560x1080",
                             "720x1280", "640x360",  "800x800"};
constexpr std::array kLocales{"en_US", "ko_KR", "pt_BR", "ja_JP", "es_ES"};

class Monkey : public Ordeal, public testing::WithParamInterface<int> {
protected:
    // Each list is indexed by the seed's remainder. Seed 8 gives start 8, BabyRoom_Space_Scene,
    // with shape 1, 1024x768, locale 3, ja_JP, and a phone, as 8 % 3 is 2.
    void StartSomewhere(const std::string& now) {
        const int seed = GetParam();
        std::vector<std::string> options = kStarts[seed % kStarts.size()];
        options.insert(
            options.end(),
            {"--seed", std::to_string(seed), "--size", kShapes[seed % kShapes.size()], "--locale",
             kLocales[seed % kLocales.size()], "--device", seed % 3 == 2 ? "phone" : "tablet", "--now", now});
        Start(options);
    }

    // Reads the traces before it walks home, so that they tell of the monkey's play alone. The
    // scenes are only recorded, to show how far it came.
    void ExpectNoHarm() {
        EXPECT_THAT(TracedNames("gate"), Not(Contains("passed")));
        EXPECT_THAT(TracedNames("open"), IsEmpty());
        RecordProperty("scenes", testing::PrintToString(TracedNames("scene")));
        ExpectToGetHomeAndWalk();
    }
};

TEST_P(Monkey, BreaksNothingAndPassesNoGate) {
    StartSomewhere("2027-03-10T10:00:00");
    Do(IsSoak() ? "monkey 600" : "monkey 60");
    ExpectNoHarm();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, Seeds(5, 20));

class Upheaval : public Monkey {};

TEST_P(Upheaval, TheClockTheWindowAndTheNetworkMayChangeAtAnyMoment) {
    // An entry may hold several commands, sent together so that no play comes between them: the
    // clock jumps while the app is paused, or the pause comes while a finger is down.
    constexpr std::array kUpheavals{"clock -90",
                                    "clock -86400",
                                    "clock 1999-12-31T23:59:58",
                                    "clock 2027-03-11T23:59:58",
                                    "clock 2040-02-28T23:59:58",
                                    "clock +86400",
                                    "resize 720x1280",
                                    "resize 64x64",
                                    "resize 3000x200",
                                    "resize 1024x768",
                                    "resize 1280x720",
                                    "pause\nclock +7200\nresume",
                                    "pause\nclock -7200\nresume",
                                    "down 9,9\npause\nresume",
                                    "net off",
                                    "net on"};
    std::mt19937 random(GetParam());
    // Fifteen seconds before midnight, so that the day can turn during play as well as by a jump
    // of the clock.
    StartSomewhere("2027-03-10T23:59:45");
    std::set<std::string> won;
    for (int round = IsSoak() ? 100 : 25; round > 0; --round) {
        Do(fmt::format("monkey {}\n{}", 1 + random() % 3, kUpheavals[random() % kUpheavals.size()]));
        // won takes the new prizes and before gets those of the previous round. A prize may be
        // added in any round, but one that was there must stay, even when the clock goes back.
        const std::set<std::string> before = std::exchange(won, Prizes());
        ASSERT_THAT(won, testing::IsSupersetOf(before));
    }
    // The last upheaval may have left a tiny window or no network, so both are put right before
    // the walk home.
    Do("resize 1280x720\nnet on");
    ExpectNoHarm();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Upheaval, Seeds(2, 11));

class TimeZone : public Ordeal {
protected:
    // Puts back the zone that the tests ran in, or none if none was set, since the environment is
    // shared with the tests that follow.
    ~TimeZone() override { zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ"); }

    void StartIn(const char* otherZone, const std::string& now) {
        // Set before the start, because the app takes its environment from this process.
        setenv("TZ", otherZone, 1);
        Start({"--scene", kLivingRoom, "--now", now});
        ExpectToGetHomeAndWalk();
    }

private:
    // Read when the test is built, before StartIn changes it, and copied, since a later setenv may
    // overwrite the text that getenv points to.
    const std::optional<std::string> zone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(TimeZone, FlyingIntoYesterdayNeitherTakesAGiftNorRepeatsIt) {
    // In such zone names the sign is turned round: EAST-14 is 14 hours ahead of UTC and WEST+11 is
    // 11 behind. The first start is at 18:00 UTC on the 9th, and the second at 20:00 UTC on the
    // same day, so two hours pass while the local date goes back by one.
    StartIn("EAST-14", "2027-03-10T08:00:00");
    const std::set<std::string> won = Prizes();
    ASSERT_EQ(won.size(), 1u);
    StartIn("WEST+11", "2027-03-09T09:00:00");
    EXPECT_EQ(Prizes(), won);
    // The local date is the 10th again, whose gift was already given in the east, so the prizes
    // stay the same. Only the 11th brings the second.
    StartIn("WEST+11", "2027-03-10T09:00:00");
    EXPECT_EQ(Prizes(), won);
    StartIn("WEST+11", "2027-03-11T09:00:00");
    EXPECT_EQ(Prizes().size(), 2u);
}

}  // namespace
}  // namespace mibbo
