#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace mibbo::framework {

struct YMDFormat {
    int year = 1;
    int month = 1;
    int day = 1;
};

/// The game framework's dates. A timestamp is whole seconds since 1970, to the nearest, and stops at the ends
/// of an int. Texts are in the device's language; "Y.M.D" has no leading zeros.
namespace DateTimeUtil {

int GetTimeStamp();
/// Takes the reading as it is, whatever its zone.
int GetTimeStamp(DateTime dateTime);
/// Of the local reading, so it includes the zone's offset.
double GetTimeStampMSec();
int GetTodayTimeStamp();
/// Local, by the offset that the zone had in 1970.
DateTime ConvertTimeStamp(int st);
DateTime YMDToTime(YMDFormat ymd);

// Whole units between two moments, in either order.
int GetSubSeconds(DateTime startTimer);
int GetSubHours(DateTime startTimer);
int GetSubDays(DateTime startTimer, DateTime endTimer = DateTime::Now());
/// These compare only the days of the month, and throw std::invalid_argument for a text that is no date.
int CompareDateStr(std::string_view a, std::string_view b);
int CompareToday(std::string_view a);

/// Y.M.D, so many days on from today or from a timestamp.
std::string GetDayStrWithInterval(int day);
std::string GetDayStrWithInterval(int fromDay, int day);
int GetDayTimestampWithInterval(int fromDay, int day);
/// The local clock's hour minus the universal one's, ignoring the date: "+9", "0", "-5".
std::string GetTimeZone();

std::string DateTimeToStr(DateTime dateTime);
/// Now, for a text that is no date.
DateTime StrToDateTime(std::string_view str);
std::string GetNowString();
std::string GetDayFromStamp(int stamp);
std::string GetDayString();
std::string GetDayStringSeq();
std::string GetMinuteString();
std::string GetSecString();
std::string GetWeekString();
std::string GetHourStr();
int GetHourInt();
std::string GetHour();
/// Without `isShowH` the hours are dropped, not added to the minutes.
std::string clockFormat(int time, bool isShowH);

/// How long ago, in Chinese.
std::string DateTimeToExpression(DateTime dateTime);
std::string GetTimeExpression(DateTime dateTime);
std::string GetTimeExpression(int dateTimeInt);
std::string GetTimeExpression(std::string_view dateTime);

}  // namespace DateTimeUtil

}  // namespace mibbo::framework
