/*
 * Turns seconds into clock texts and back, formats and parses dates, and replaces the date or the
 * time within a moment. Bad input is met in different ways: ConvertTextToTimeSeconds returns -1 or
 * throws, ConvertTextToDateTime falls back to the current time, and the two setters clamp.
 */
#include "framework/time/date_time_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/text/string_utils.h"
#include "platform/device/locale.h"

namespace mibbo::framework::DateTimeUtils {

std::string ConvertTimeSecondsToText(int timeSeconds) {
    const int seconds = timeSeconds % PER_SEC_ONE_MIN;
    // The remainder of the hour is taken first: 3725 leaves 125, which is 2 minutes, and the text
    // is "01:02:05".
    const int minutes = timeSeconds % PER_SEC_ONE_HOUR / PER_SEC_ONE_MIN;
    if (timeSeconds < PER_SEC_ONE_HOUR) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", timeSeconds / PER_SEC_ONE_HOUR, minutes, seconds);
}

int ConvertTextToTimeSeconds(std::string_view timeText) {
    const std::vector<std::string> parts = StringUtils::Split(timeText, SPLIT_TEXT_TIME);
    if (parts.size() < 2) return -1;
    const auto number = [&](int index) {
        const std::optional<int> value = StringUtils::ParseInt(parts[index]);
        if (!value) throw std::invalid_argument(fmt::format("'{}' is not a clock time", timeText));
        // Widened to 64 bits so that multiplying a large hour count does not overflow an int.
        return std::int64_t{*value};
    };
    // "1:02:03" gives 3600 + 120 + 3 = 3723. Parts are not held to 59, so "90:00" gives 5400.
    return static_cast<int>(parts.size() == 3
                                ? number(0) * PER_SEC_ONE_HOUR + number(1) * PER_SEC_ONE_MIN + number(2)
                                : number(0) * PER_SEC_ONE_MIN + number(1));
}

std::string ConvertDateTimeToText(DateTime time, std::string_view format) {
    return time.Format(format, platform::Locale::Language());
}

DateTime ConvertTextToDateTime(std::string_view text, std::string_view format) {
    return DateTime::ParseExact(text, format, platform::Locale::Language()).value_or(DateTime::UtcNow());
}

DateTime SetYMDDateTime(DateTime standardTime, int year, int month, int day) {
    year = std::clamp(year, 1000, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped before this, since they decide the length of the month: 31
    // February 2023 becomes the 28th.
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    // Built from whole seconds, so a fraction in `standardTime` is dropped.
    return {year, month, day, standardTime.Hour(), standardTime.Minute(), standardTime.Second()};
}

DateTime SetHWSDateTime(DateTime standardTime, int hour, int min, int sec) {
    // 25:70:-1 becomes 23:59:00.
    return DateTime(standardTime.Year(), standardTime.Month(), standardTime.Day(), std::clamp(hour, 0, 23),
                    std::clamp(min, 0, 59), std::clamp(sec, 0, 59));
}

}  // namespace mibbo::framework::DateTimeUtils
