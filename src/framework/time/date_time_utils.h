#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Clock texts, and dates as text in the device's language.
namespace mibbo::framework::DateTimeUtils {

inline constexpr int PER_SEC_ONE_MIN = 60;
inline constexpr int PER_SEC_ONE_HOUR = 3600;
inline constexpr char SPLIT_TEXT_TIME = ':';

/// "59:59", and from an hour on "01:00:00".
std::string ConvertTimeSecondsToText(int timeSeconds);
/// -1 without a colon. Throws std::invalid_argument for a part that is not a number.
int ConvertTextToTimeSeconds(std::string_view timeText);

std::string ConvertDateTimeToText(DateTime time, std::string_view format);
/// The current UTC time when the text does not fit the format.
DateTime ConvertTextToDateTime(std::string_view text, std::string_view format);

// These clamp each part to its range, and take the other parts from `standardTime`.
DateTime SetYMDDateTime(DateTime standardTime, int year, int month, int day);
DateTime SetHWSDateTime(DateTime standardTime, int hour, int min, int sec);

}  // namespace mibbo::framework::DateTimeUtils
