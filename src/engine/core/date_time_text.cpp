/*
 * Writes and reads dates by the same patterns. Split cuts a pattern into pieces; Format turns each
 * piece into text with PieceText, while ParseExact hands each to a Reader that eats the text from
 * the left and builds the value at the end. Conventions supplies the names and the usual pattern
 * of a language to both directions. Parse has no pattern of its own and tries a list of them
 * through ParseExact.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/text/terms.h"

namespace mibbo {
namespace {

// The order of the names matters, as they are found by index: the morning half first, weekdays
// from Sunday as DayOfWeek counts, months from January. The first letter of usualPattern also
// tells Parse whether the day comes before the month.
struct Conventions {
    std::string_view language;
    std::string_view usualPattern;
    std::array<std::string_view, 2> halves;
    std::array<std::string_view, 7> weekdays;
    std::array<std::string_view, 12> months;
};

// clang-format off
constexpr Conventions kConventions[] = {
    {"en", "M/d/yyyy h:mm:ss tt", {"AM", "PM"}, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
    {"ko", "yyyy-MM-dd tt h:mm:ss", {"오전", "오후"}, {"일", "월", "화", "수", "목", "금", "토"},
     {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"}},
    {"ja", "yyyy/MM/dd H:mm:ss", {"午前", "午後"}, {"日", "月", "火", "水", "木", "金", "土"},
     {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
    {"zh", "yyyy/M/d H:mm:ss", {"上午", "下午"}, {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
     {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
    {"es", "d/M/yyyy H:mm:ss", {"a. m.", "p. m."}, {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
     {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"}},
    {"pt", "dd/MM/yyyy HH:mm:ss", {"AM", "PM"}, {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"},
     {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"}},
};
// clang-format on
static_assert(Terms::AreAll(kConventions, &Conventions::language),
              "every language of Terms::kLanguages needs its date texts here, once");

const Conventions& ConventionsOf(std::string_view language) {
    // An unknown language gets the first row, so English must stay there.
    const auto* found = std::ranges::find(kConventions, language, &Conventions::language);
    return found == std::end(kConventions) ? kConventions[0] : *found;
}

// One digit for each power of ten in a tick: 10,000,000 ticks make a second.
constexpr size_t kFractionDigits = 7;

/// A run of one pattern letter, or literal text when `letter` is 0.
struct Piece {
    char letter = 0;
    std::string_view text;
};

// The pieces are views into the pattern, which must outlive them. "H:mm" becomes the field H, the
// literal ":" and the field mm.
std::vector<Piece> Split(std::string_view pattern) {
    if (pattern == "o") pattern = DateTime::kRoundTrip;
    std::vector<Piece> pieces;
    while (!pattern.empty()) {
        const char first = pattern.front();
        // A run that reaches the end of the pattern finds npos, which min turns into its length.
        size_t length = std::min(pattern.find_first_not_of(first), pattern.size());
        if (first == '\'') {
            const size_t closing = std::min(pattern.find('\'', 1), pattern.size());
            // Without a closing quote, all the rest is literal. Two quotes in a row give an empty
            // literal, not a quote.
            pieces.push_back({0, pattern.substr(1, closing - 1)});
            length = std::min(closing + 1, pattern.size());
        } else {
            const bool isField = std::string_view("yMdHhmsftK").find(first) != std::string_view::npos;
            pieces.push_back({isField ? first : '\0', pattern.substr(0, length)});
        }
        pattern.remove_prefix(length);
    }
    return pieces;
}

std::string ZoneText(DateTime value) {
    if (value.GetZone() == DateTime::Zone::Plain) return "";
    if (value.GetZone() == DateTime::Zone::Utc) return "Z";
    const TimeSpan offset = value.UtcOffset();
    // Hours and Minutes both carry the sign, so it is written once and dropped from each: minus
    // three and a half hours is -3 and -30, written -03:30. An offset of -00:30 would otherwise
    // lose its sign in the hours.
    return fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string PieceText(const Piece& piece, DateTime value, const Conventions& conventions) {
    const size_t width = piece.text.size();
    // The width is a minimum: month 3 is "03" under MM, and month 12 is still "12" under M.
    const auto number = [width](int part) { return fmt::format("{:0{}}", part, width); };
    switch (piece.letter) {
        case 'y': return number(width <= 2 ? value.Year() % 100 : value.Year());
        case 'M':
            return width > 2 ? std::string(conventions.months[value.Month() - 1]) : number(value.Month());
        case 'd':
            return width > 2 ? std::string(conventions.weekdays[value.DayOfWeek()]) : number(value.Day());
        case 'H': return number(value.Hour());
        // Midnight and noon show as 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        case 'h': return number((value.Hour() + 11) % 12 + 1);
        case 'm': return number(value.Minute());
        case 's': return number(value.Second());
        // Digits are cut, not rounded. The zeros in front matter: 500 ticks are 0000500, so fff
        // shows 000.
        case 'f': return fmt::format("{:07}", value.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
        case 't': return std::string(conventions.halves[value.Hour() / 12]);
        case 'K': return ZoneText(value);
        default: return std::string(piece.text);
    }
}

/// Takes a text apart from the left; one piece that does not fit fails the whole.
class Reader final {
public:
    Reader(std::string_view text, const Conventions& conventions) : rest(text), conventions(conventions) {}

    void Read(const Piece& piece) {
        const size_t width = piece.text.size();
        switch (piece.letter) {
            // A year of one or two digits belongs to the 2000s: 27 is 2027.
            case 'y': year = Number(width) + (width <= 2 ? 2000 : 0); break;
            case 'M': month = width > 2 ? OneOf(conventions.months) + 1 : Number(width); break;
            // A weekday must be a known name, but it is not compared with the date.
            case 'd': width > 2 ? OneOf(conventions.weekdays) : day = Number(width); break;
            case 'H':
            // Both kinds of hour land in one field; Result applies the half of the day, which may
            // be read before or after the hour.
            case 'h': hour = Number(width); break;
            case 'm': minute = Number(width); break;
            case 's': second = Number(width); break;
            case 'f': ReadFraction(); break;
            case 't': half = OneOf(conventions.halves); break;
            case 'K': ReadZone(); break;
            // Keeps an earlier failure: once false, fits stays false.
            default: fits = Take(piece.text) && fits;
        }
    }

    std::optional<DateTime> Result() const {
        if (!fits || !rest.empty()) return std::nullopt;
        try {
            // With a half, 12 AM becomes 0, 12 PM 12 and 9 PM 21. An hour above 12 is taken as it
            // stands.
            const int hourOfDay = half && hour <= 12 ? hour % 12 + *half * 12 : hour;
            // The constructor does the range checks, so 30 February throws here and ends as
            // nothing.
            const DateTime value = DateTime(year, month, day, hourOfDay, minute, second, zone) + fraction;
            // With an offset the zone is already Utc: 21:00+09:00 becomes 12:00 UTC, then local
            // time. A "Z" sets no offset, so that value stays in UTC.
            return offset ? (value - *offset).ToLocal() : value;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

private:
    // Leaves the text untouched when it does not match, so that OneOf can go on to the next name.
    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view Digits(size_t least, size_t most) {
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), most));
        rest.remove_prefix(digits.size());
        if (digits.size() < least) fits = false;
        return digits;
    }

    int Number(size_t width) {
        int value = 0;
        // One letter accepts one or two digits, while two and four letters want exactly that many.
        // The cap of four also keeps the value far from overflow.
        for (const char digit : Digits(width, std::clamp<size_t>(width, 2, 4)))
            value = value * 10 + (digit - '0');
        return value;
    }

    int OneOf(std::span<const std::string_view> names) {
        for (size_t index = 0; index < names.size(); ++index) {
            if (Take(names[index])) return static_cast<int>(index);
        }
        fits = false;
        return 0;
    }

    void ReadFraction() {
        std::string digits(Digits(1, rest.size()));
        // Fills up or cuts to whole ticks: "5" becomes 5000000, half a second. It also gives stoll
        // valid input when no digit was found.
        digits.resize(kFractionDigits, '0');
        fraction.ticks = std::stoll(digits);
    }

    void ReadZone() {
        // No zone at the end of the text is allowed and leaves the value plain.
        if (rest.empty()) return;
        zone = DateTime::Zone::Utc;
        if (Take("Z")) return;
        constexpr std::string_view kSigns[] = {"+", "-"};
        const int sign = OneOf(kSigns) == 0 ? 1 : -1;
        const int hours = Number(2);
        // The colon is optional, so the result is ignored: +0900 reads like +09:00. The minutes
        // are required.
        Take(":");
        offset = TimeSpan::FromMinutes(sign * (hours * 60 + Number(2)));
    }

    std::string_view rest;
    const Conventions& conventions;
    bool fits = true;
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    TimeSpan fraction;
    std::optional<int> half;
    std::optional<TimeSpan> offset;
    DateTime::Zone zone = DateTime::Zone::Plain;
};

}  // namespace

std::string DateTime::Format(std::string_view pattern, std::string_view language) const {
    std::string text;
    for (const Piece& piece : Split(pattern)) text += PieceText(piece, *this, ConventionsOf(language));
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             std::string_view language) {
    Reader reader(text, ConventionsOf(language));
    for (const Piece& piece : Split(pattern)) reader.Read(piece);
    return reader.Result();
}

std::string DateTime::ToString(std::string_view language) const {
    return Format(ConventionsOf(language).usualPattern, language);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view language) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // For a blank text npos + 1 wraps to 0, which leaves it empty.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // Decides what 3/10/2027 means: 10 March in English, 3 October in Spanish.
    const bool dayFirst = ConventionsOf(language).usualPattern.starts_with('d');
    for (const char* date :
         {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyy. M. d.", dayFirst ? "d/M/yyyy" : "M/d/yyyy"}) {
        // Each try must fit the whole text, so the empty time cannot accept a date that has a time
        // behind it. The T is no pattern letter and stands for itself.
        for (const char* time : {"", "TH:mm:ssK", "TH:mm:ss.fK", "TH:mmK", " H:mm:ssK", " H:mm:ss.fK",
                                 " H:mm", " h:mm:ss tt", " tt h:mm:ss"}) {
            if (const auto value = ParseExact(text, std::string(date) + time, language)) return value;
        }
    }
    return std::nullopt;
}

}  // namespace mibbo
