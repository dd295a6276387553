/*
 * Converts between dates, integer timestamps and display texts, and measures the time between
 * moments. Most functions read the clock themselves, so two calls can see different moments.
 * Stamps pass through GetTimeStamp and ConvertTimeStamp, and the relative texts all end in
 * DateTimeToExpression.
 */
#include "framework/time/date_time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/device/locale.h"

namespace mibbo::framework::DateTimeUtil {
namespace {

constexpr std::string_view kYearMonthDay = "yyyy.M.d";

DateTime Epoch() {
    return {1970, 1, 1};
}

int ClampToInt(double whole) {
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined behaviour.
    return static_cast<int>(
        std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string NowAs(std::string_view pattern) {
    return DateTime::Now().Format(pattern, platform::Locale::Language());
}

int DayOfMonth(std::string_view text) {
    const std::optional<DateTime> date = DateTime::Parse(text, platform::Locale::Language());
    // Unlike StrToDateTime, this has no fallback, as a made-up date would give a believable but
    // wrong difference.
    if (!date) throw std::invalid_argument(fmt::format("'{}' is not a date", text));
    return date->Day();
}

}  // namespace

int GetTimeStamp() {
    // The overload takes the reading as it is, so the universal time must be passed.
    return GetTimeStamp(DateTime::UtcNow());
}

int GetTimeStamp(DateTime dateTime) {
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ClampToInt(std::nearbyint((dateTime - Epoch()).TotalSeconds()));
}

double GetTimeStampMSec() {
    return (DateTime::Now() - Epoch()).TotalSeconds() * 1000;
}

int GetTodayTimeStamp() {
    // Local midnight is turned into UTC first, so the stamp is the true moment at which the local
    // day began. At nine hours ahead, midnight of 2 January 1970 gives 54000.
    return GetTimeStamp(DateTime::Today().ToUtc());
}

DateTime ConvertTimeStamp(int st) {
    // At nine hours ahead, stamp 0 reads 09:00 on 1 January 1970.
    return DateTime::FromUnixSeconds(0).ToLocal().AddSeconds(st);
}

DateTime YMDToTime(YMDFormat ymd) {
    return {ymd.year, ymd.month, ymd.day};
}

int GetSubSeconds(DateTime startTimer) {
    // The cast drops the fraction, so 59.9 seconds count as 59.
    return ClampToInt(std::abs((DateTime::Now() - startTimer).TotalSeconds()));
}

int GetSubHours(DateTime startTimer) {
    return ClampToInt(std::abs((DateTime::Now() - startTimer).TotalHours()));
}

int GetSubDays(DateTime startTimer, DateTime endTimer) {
    // Counts full days, not changes of date: 23 hours across midnight give 0.
    return std::abs((endTimer - startTimer).Days());
}

int CompareDateStr(std::string_view a, std::string_view b) {
    // 31 January and 1 February give 30.
    return std::abs(DayOfMonth(a) - DayOfMonth(b));
}

int CompareToday(std::string_view a) {
    return std::abs(DayOfMonth(a) - DateTime::Today().Day());
}

std::string GetDayStrWithInterval(int day) {
    return DateTime::Today().AddDays(day).Format(kYearMonthDay);
}

std::string GetDayStrWithInterval(int fromDay, int day) {
    return ConvertTimeStamp(fromDay).AddDays(day).Format(kYearMonthDay);
}

int GetDayTimestampWithInterval(int fromDay, int day) {
    return GetTimeStamp(ConvertTimeStamp(fromDay).AddDays(day));
}

std::string GetTimeZone() {
    const DateTime now = DateTime::Now();
    const int hours = now.Hour() - now.ToUtc().Hour();
    // to_string writes the minus sign itself, so only a positive number needs a sign added.
    return (hours > 0 ? "+" : "") + std::to_string(hours);
}

std::string DateTimeToStr(DateTime dateTime) {
    return dateTime.ToString(platform::Locale::Language());
}

DateTime StrToDateTime(std::string_view str) {
    return DateTime::Parse(str, platform::Locale::Language()).value_or(DateTime::Now());
}

std::string GetNowString() {
    return DateTimeToStr(DateTime::Now());
}

std::string GetDayFromStamp(int stamp) {
    // Padded with zeros, as in "2024.03.05", where kYearMonthDay gives "2024.3.5".
    return ConvertTimeStamp(stamp).Format("yyyy.MM.dd");
}

std::string GetDayString() {
    return NowAs("yyyy-MM-dd");
}

std::string GetDayStringSeq() {
    // The fixed width makes these texts sort in date order.
    return NowAs("yyyyMMdd");
}

std::string GetMinuteString() {
    return NowAs("yyyy-MM-dd-HH-mm");
}

std::string GetSecString() {
    return NowAs("yyyy-MM-dd-HH-mm-ss");
}

std::string GetWeekString() {
    return NowAs("ddd");
}

std::string GetHourStr() {
    return NowAs("H:mm");
}

int GetHourInt() {
    return DateTime::Now().Hour();
}

std::string GetHour() {
    return std::to_string(GetHourInt());
}

std::string clockFormat(int time, bool isShowH) {
    // A negative time shows as zero.
    time = std::max(time, 0);
    // 3725 seconds give "02:05", or "01:02:05" with hours.
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", time % 3600 / 60, time % 60);
    return isShowH ? fmt::format("{:02}:{}", time / 3600, minutesAndSeconds) : minutesAndSeconds;
}

std::string DateTimeToExpression(DateTime dateTime) {
    const DateTime now = DateTime::Now();
    const TimeSpan age = now - dateTime;
    // A moment in the future has a negative age and ends here too. The tests run from youngest to
    // oldest, and each relies on the earlier ones having failed.
    if (age.TotalSeconds() < 60) return "刚刚";
    if (age.TotalMinutes() < 60) return fmt::format("{}分钟前", age.Minutes());
    if (age.TotalHours() < 24) return fmt::format("{}小时前", age.Hours());
    // An age of 24 to 48 hours can span one or two changes of date. On Wednesday at 10:00, 30
    // hours ago is Tuesday, so "yesterday", but 40 hours ago is Monday, so "the day before".
    if (age.TotalDays() < 2) return now.DaysSince(dateTime) == 1 ? "昨天" : "前天";
    // Covers 2 to 7 full days; 8 and 9 read as a week ago, and from 10 on the date is shown.
    if (age.TotalDays() < 8) return fmt::format("{}天前", age.Days());
    if (age.TotalDays() < 10) return "一周前";
    return dateTime.Format(kYearMonthDay);
}

std::string GetTimeExpression(DateTime dateTime) {
    return DateTimeToExpression(dateTime);
}

std::string GetTimeExpression(int dateTimeInt) {
    // The stamp becomes a local reading, to match the local clock it is compared with.
    return DateTimeToExpression(ConvertTimeStamp(dateTimeInt));
}

std::string GetTimeExpression(std::string_view dateTime) {
    // A text that is no date becomes the current time, and so reads as "just now".
    return DateTimeToExpression(StrToDateTime(dateTime));
}

}  // namespace mibbo::framework::DateTimeUtil
