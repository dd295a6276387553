#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Calendar values over the WallClock. "Local" is the zone of the TZ variable, else the system's.

namespace mibbo {

/// A length of time, which may be negative, in ticks of 100 ns.
struct TimeSpan final {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    /// The parts as a clock would show them, cut toward zero: 26.5 hours are 1, 2, 30 and 0.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

/// What a calendar and a clock on the wall read, in the years 1 to 9999. Arithmetic and comparison work on
/// that reading and ignore the zone: a day later is the same hour even across a change to summer time.
/// The default value is the earliest, 0001-01-01 00:00.
class DateTime final {
public:
    /// A plain value belongs to no zone; where one is needed it counts as local.
    enum class Zone { Plain, Local, Utc };

    /// To the tick, with the offset: 2027-03-10T21:00:00.0000000+09:00. The pattern "o" is short for it.
    static constexpr std::string_view kRoundTrip = "yyyy-MM-ddTHH:mm:ss.fffffffK";

    DateTime() = default;
    /// Throws std::out_of_range when there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             Zone zone = Zone::Plain);

    static DateTime Now();
    static DateTime UtcNow();
    /// Local midnight.
    static DateTime Today() { return Now().Date(); }
    /// A UTC value.
    static DateTime FromUnixSeconds(double seconds);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    /// Since the earliest value.
    int64_t Ticks() const { return ticks; }
    Zone GetZone() const { return zone; }

    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// How many midnights lie between; negative when `earlier` is on a later day.
    int DaysSince(DateTime earlier) const { return (Date() - earlier.Date()).Days(); }

    DateTime ToLocal() const;
    DateTime ToUtc() const;
    /// The same reading, said to be in another zone.
    DateTime WithZone(Zone other) const;
    /// How far this value's zone is ahead of UTC at that moment.
    TimeSpan UtcOffset() const;
    double ToUnixSeconds() const;

    /// Results stop at the ends of the range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    /// Patterns are made of these; anything else, and text in single quotes, stands for itself.
    ///
    ///     yyyy yy   year            HH H   hour of 24        f to fffffff   digits of the fraction
    ///     MM M      month           hh h   hour of 12        tt             AM or PM
    ///     dd d      day             mm m   minute            K              Z, +09:00, or nothing if plain
    ///     MMM ddd   short names     ss s   second
    ///
    /// Names are in the language, one of Terms::kLanguages, else in English.
    std::string Format(std::string_view pattern, std::string_view language = "en") const;
    /// Nothing unless the whole text fits the pattern. A text with an offset comes back as local time.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              std::string_view language = "en");

    /// Date and time as people write them in the language: 3/10/2027 9:00:00 PM.
    std::string ToString(std::string_view language = "en") const;
    /// Reads ISO 8601, what ToString writes in the language, and other plain forms that start with the year.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view language = "en");

private:
    int64_t ticks = 0;
    Zone zone = Zone::Plain;
};

}  // namespace mibbo
