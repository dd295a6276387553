/*
 * Pins down how DateTime reads the clock, does calendar arithmetic, and writes and parses text.
 * The fixture fixes the local zone through TZ, so the expected offsets do not depend on the
 * machine. The tests then compare local, UTC and zoneless values with exact strings, and send
 * values through text and back.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/time.h"

namespace mibbo {
namespace {

/// Five hours behind UTC, and four from the second Sunday of March.
class DateTimeTest : public testing::Test {
protected:
    void SetUp() override { setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1); }
    void TearDown() override {
        unsetenv("TZ");
        Time::Reset();
    }
};

TEST_F(DateTimeTest, FollowsTheWallClockInTheLocalZone) {
    WallClock::Set(WallClock::TimePoint(std::chrono::milliseconds(1'804'730'400'250)));
    EXPECT_EQ(DateTime::UtcNow().Format("o"), "2027-03-11T02:00:00.2500000Z");
    EXPECT_EQ(DateTime::Now().Format("o"), "2027-03-10T21:00:00.2500000-05:00");
    EXPECT_EQ(DateTime::Today(), DateTime(2027, 3, 10));
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1'804'730'400.25);
}

TEST_F(DateTimeTest, CountsCalendarDaysAcrossSummerTime) {
    const DateTime before(2027, 3, 13, 23, 30, 0, DateTime::Zone::Local);
    // AddHours moves the wall clock: 23:30 plus 4 gives 03:30. The clocks skip an hour that night,
    // so only three hours pass, from 04:30 to 07:30 UTC.
    const DateTime after = before.AddHours(4);
    EXPECT_EQ(after.Format("o"), "2027-03-14T03:30:00.0000000-04:00");
    EXPECT_EQ((after.ToUtc() - before.ToUtc()).TotalHours(), 3);
    // Days are counted by date, so four hours over midnight make one day.
    EXPECT_EQ(after.DaysSince(before), 1);
    EXPECT_EQ(before.DaysSince(after), -1);
    EXPECT_EQ(DateTime(2028, 3, 1).AddDays(-1).Format("yyyy.M.d"), "2028.2.29");
    // A default DateTime is the earliest one, and going below it stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST_F(DateTimeTest, WritesWhatItReadsBack) {
    const DateTime noon(2027, 3, 7, 12, 5, 9);
    EXPECT_EQ(noon.Format("ddd MMM dd, yyyy 'at' h:mm tt"), "Sun Mar 07, 2027 at 12:05 PM");
    EXPECT_EQ(DateTime::ParseExact("20270307120509", "yyyyMMddHHmmss"), noon);
    for (const char* language : {"en", "ko", "ja", "zh", "es", "pt"}) {
        // The values are 12:05, 15:05 and 00:05 the next day, so both twelves of a 12-hour clock
        // are covered.
        for (const DateTime value : {noon, noon.AddHours(3), noon.AddHours(12)}) {
            EXPECT_EQ(DateTime::Parse(value.ToString(language), language), value) << value.ToString(language);
        }
    }
    for (const auto zone : {DateTime::Zone::Plain, DateTime::Zone::Local, DateTime::Zone::Utc}) {
        for (const DateTime value : {noon.WithZone(zone) + TimeSpan{1234567}, DateTime().WithZone(zone)}) {
            const auto read = DateTime::ParseExact(value.Format("o"), "o");
            ASSERT_EQ(read, value) << value.Format("o");
            // The zone needs its own check, because equal values may differ in it, as the last
            // line of this test shows.
            EXPECT_EQ(read->GetZone(), zone);
        }
    }
    // 02:05:09 at +09:00 is 17:05:09 UTC on the day before, which is 12:05:09 in the local zone.
    EXPECT_EQ(DateTime::Parse("2027-03-08T02:05:09+09:00"), noon);
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "2027-03-10T24:00:00", "2027-03-10x",
                             "0000-01-01", "2027-03-10T21:00:00+9", "2027-03-10T21:00:00."}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // One digit short of the fourteen that the pattern asks for.
    EXPECT_FALSE(DateTime::ParseExact("2027030712050", "yyyyMMddHHmmss"));
}

}  // namespace
}  // namespace mibbo
