/*
 * Checks the date and time helpers: clock texts, clamped parts, stored dates, ages in words,
 * timestamps and cached waits. The expected values rest on the test's clock, which stands at ten
 * o'clock on 10 March 2027.
 */
#include "engine/storage/stored_settings.h"
#include "framework/time/date_time_util.h"
#include "framework/time/date_time_utils.h"
#include "framework/time/stored_date_time_util.h"
#include "framework/time/wait_helper.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

using DatesTest = AppTest;

TEST_F(DatesTest, ClockTextsGoBothWays) {
    using namespace DateTimeUtils;
    // Hours are not turned into days: 90061 seconds is 25 hours, one minute and one second. Below
    // an hour the hours are left out.
    for (const auto& [seconds, text] :
         {std::pair{59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}}) {
        EXPECT_EQ(ConvertTimeSecondsToText(seconds), text);
        EXPECT_EQ(ConvertTextToTimeSeconds(text), seconds);
    }
    // With four parts the first two count as minutes and seconds, 1 * 60 + 2. A text without a
    // colon gives -1, but a part that is no number throws.
    EXPECT_EQ(ConvertTextToTimeSeconds("1:2:3:4"), 62);
    EXPECT_EQ(ConvertTextToTimeSeconds("90"), -1);
    EXPECT_THROW(ConvertTextToTimeSeconds("1:x"), std::invalid_argument);
    // 3725 seconds is 1:02:05; without hours the first part is dropped, not added to the minutes.
    EXPECT_EQ(DateTimeUtil::clockFormat(3725, false), "02:05");
    EXPECT_EQ(DateTimeUtil::clockFormat(-5, true), "00:00:00");
}

TEST_F(DatesTest, PartsAreClamped) {
    const DateTime base(2027, 3, 10, 8, 9, 10);
    // 2028 is a leap year, so day 30 of February becomes 29.
    EXPECT_EQ(DateTimeUtils::SetYMDDateTime(base, 2028, 2, 30), DateTime(2028, 2, 29, 8, 9, 10));
    EXPECT_EQ(DateTimeUtils::SetYMDDateTime(base, 5, 13, 0), DateTime(1000, 12, 1, 8, 9, 10));
    EXPECT_EQ(DateTimeUtils::SetHWSDateTime(base, 25, -1, 60), DateTime(2027, 3, 10, 23, 0, 59));
}

TEST_F(DatesTest, AStoredDateIsMigratedOrDeleted) {
    const DateTime expected(2027, 3, 9, 21, 5);
    DateTime read;
    // The old form has the month first. Reading it stores the date again in the sortable form,
    // which the plain read after Launch understands.
    StoredSettings::SetString("when", "3/9/2027 9:05:00 PM");
    EXPECT_TRUE(StoredDateTimeUtil::TryRead("when", read, {}, "Test", true, true));
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(StoredSettings::GetString("when").starts_with("2027-03-09T21:05:00.0000000"));

    Launch();
    EXPECT_TRUE(StoredDateTimeUtil::TryRead("when", read));
    EXPECT_EQ(read, expected);

    StoredSettings::SetString("when", "soon");
    EXPECT_FALSE(StoredDateTimeUtil::TryRead("when", read, {}, "Test", true, true));
    // A failed read also clears the variable, which still held the date from before.
    EXPECT_EQ(read, DateTime());
    EXPECT_FALSE(StoredSettings::HasKey("when"));
}

TEST_F(DatesTest, AgesAreToldInWords) {
    constexpr int kHour = 3600;
    // Below 24 hours the age is told in hours, even if that was yesterday. After that calendar
    // days count: 40 hours ago is 8 March at 18:00, two days back, though less than two full days
    // have passed. An age below zero, a time still to come, counts as just now.
    const std::pair<int, const char*> cases[]{{-500, "刚刚"},
                                              {59, "刚刚"},
                                              {60, "1分钟前"},
                                              {24 * kHour - 60, "23小时前"},
                                              {25 * kHour, "昨天"},
                                              {40 * kHour, "前天"},
                                              {77 * kHour, "3天前"},
                                              {9 * 24 * kHour, "一周前"},
                                              {12 * 24 * kHour, "2027.2.26"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(DateTimeUtil::GetTimeExpression(DateTime::Now().AddSeconds(-age)), text);
}

TEST_F(DatesTest, TimestampsRoundToEvenAndDaysCompareByNumberAlone) {
    using namespace DateTimeUtil;
    EXPECT_EQ(GetTimeStamp(DateTime(1970, 1, 1).AddSeconds(0.5)), 0);
    EXPECT_EQ(GetTimeStamp(DateTime(1970, 1, 1).AddSeconds(1.5)), 2);
    // The year 2100 lies beyond what an int of seconds can hold, so the result stops at the
    // largest int.
    EXPECT_EQ(GetTimeStamp(DateTime(2100, 1, 1)), std::numeric_limits<int>::max());
    EXPECT_EQ(GetTimeStamp() - GetTodayTimeStamp(), 10 * 3600);
    EXPECT_EQ(GetDayStrWithInterval(-10), "2027.2.28");
    EXPECT_EQ(GetHourStr(), "10:00");
    // Takes only the day numbers, 31 and 1, though the dates are one day apart.
    EXPECT_EQ(CompareDateStr("2027-01-31", "2027-02-01"), 30);
    EXPECT_THROW(CompareToday("soon"), std::invalid_argument);
}

TEST_F(DatesTest, WaitsAreKeptInHundredths) {
    WaitHelper& waits = *WaitHelper::Instance();
    // Compares addresses: both round to 0.30 and must get the same object.
    EXPECT_EQ(&waits.GetWait(0.3f), &waits.GetWait(0.301f));
    // Halves go to the even hundredth, 12.5 to 12 and 13.5 to 14. A negative wait becomes 0.01,
    // while a tiny positive one becomes zero.
    for (const auto& [asked, given] : {std::pair{-2.f, 0.01}, {0.125f, 0.12}, {0.135f, 0.14}, {0.004f, 0.0}})
        EXPECT_DOUBLE_EQ(waits.GetWait(asked).seconds, given);
}

}  // namespace
}  // namespace mibbo::framework
