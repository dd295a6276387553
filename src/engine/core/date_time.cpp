/*
 * Does the calendar and zone arithmetic on a count of 100 ns ticks since 0001-01-01. The count
 * holds the reading in the value's own zone, so ToUtc and ToLocal shift it by an offset from the C
 * library, while WithZone changes just the label. Additions go through operator+, which keeps the
 * count in range.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/time.h"

namespace mibbo {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay{chrono::year{1} / 1 / 1};

constexpr int64_t TicksAt(chrono::sys_days day) {
    return (day - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

constexpr int64_t kUnixEpochTicks = TicksAt(chrono::year{1970} / 1 / 1);
constexpr int64_t kLastTick = TicksAt(chrono::year{10000} / 1 / 1) - 1;

chrono::year_month_day CalendarDay(int64_t ticks) {
    return kFirstDay + chrono::days{ticks / TimeSpan::kTicksPerDay};
}

TimeSpan LocalOffsetAt(int64_t utcTicks) {
    // Each side is divided by itself because both are positive and so round down. Dividing the
    // difference would round moments before 1970 up toward zero.
    const std::time_t moment =
        utcTicks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    std::tm parts{};
    // localtime_r need not look at TZ again by itself; tzset makes it follow a change.
    tzset();
    localtime_r(&moment, &parts);
    return {parts.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The limit is the whole span of dates, about 3.2e18 ticks, so that adding such a span to a
    // DateTime cannot overflow int64.
    constexpr int64_t kLongestWholeSeconds = kLastTick / kTicksPerSecond;
    constexpr auto kLongestSeconds = static_cast<double>(kLongestWholeSeconds);
    // Scaled in two parts, since a double cannot hold a date's worth of ticks exactly.
    double whole = 0;
    // Both parts keep the sign: -1.25 splits into -1 and -0.25, which make -12,500,000 ticks.
    const double fraction = std::modf(std::clamp(seconds, -kLongestSeconds, kLongestSeconds), &whole);
    return {std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone zone) : zone(zone) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is checked before DaysInMonth is asked about it.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range("there is no such date and time");
    }
    ticks = TicksAt(chrono::year{year} / month / day) +
            ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // Adds whole ticks rather than going through seconds: near today's Unix time a double moves in
    // steps of about 2.4 ticks.
    return FromUnixSeconds(0) + TimeSpan{chrono::round<Ticks>(WallClock::Now().time_since_epoch()).count()};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(1970, 1, 1, 0, 0, 0, Zone::Utc).AddSeconds(seconds);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

DateTime DateTime::ToLocal() const {
    // A plain value already counts as local, so it is relabelled without a shift.
    return (zone == Zone::Utc ? *this + LocalOffsetAt(ticks) : *this).WithZone(Zone::Local);
}

DateTime DateTime::ToUtc() const {
    return (*this - UtcOffset()).WithZone(Zone::Utc);
}

DateTime DateTime::WithZone(Zone other) const {
    DateTime result = *this;
    result.zone = other;
    return result;
}

// Plain is handled as local. For 12:00 at +09:00 the guess looks up 12:00 UTC, and the second
// lookup uses the true moment, 03:00 UTC.
TimeSpan DateTime::UtcOffset() const {
    if (zone == Zone::Utc) return {};
    // The offset depends on the moment, which is only known with the offset: a first guess settles it.
    return LocalOffsetAt(ticks - LocalOffsetAt(ticks).ticks);
}

double DateTime::ToUnixSeconds() const {
    const int64_t sinceEpoch = ToUtc().ticks - kUnixEpochTicks;
    const int64_t wholeSeconds = sinceEpoch / TimeSpan::kTicksPerSecond;
    return static_cast<double>(wholeSeconds) +
           TimeSpan{sinceEpoch % TimeSpan::kTicksPerSecond}.TotalSeconds();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result = *this;
    // Near the ends of the range a zone shift is cut off too, since ToLocal and ToUtc pass through
    // here.
    result.ticks = std::clamp<int64_t>(ticks + span.ticks, 0, kLastTick);
    return result;
}

}  // namespace mibbo
