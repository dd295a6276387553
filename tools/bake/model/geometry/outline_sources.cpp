/*
 * Turns an SVG path or a line of text into closed loops of points. Both routes draw with a pen
 * that flattens curves into short lines: the path reader eats its string command by command, while
 * text goes through FreeType, which reports a glyph's strokes to a pen of its own. Finishing the
 * pen tidies the loops and throws if none is left, so callers get at least one loop of three
 * points or more.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <complex>
#include <memory>
#include <stdexcept>
#include <string>

#include "bake/model/geometry/outline.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace mibbo::bake::shapes {
namespace {

/// Draws loops from lines and curves.
struct Pen {
    static constexpr int kCurveSteps = 10;

    std::vector<Contour> contours;
    // Where the next stroke starts. While text is written, it is instead the origin of the next
    // character, in capital heights.
    Vec2 at{0};

    void Move(Vec2 to) {
        contours.push_back({to});
        at = to;
    }

    void Line(Vec2 to) {
        if (contours.empty()) throw std::invalid_argument("a path starts with M");
        // A repeated point would make an edge of no length, so it is dropped.
        if (to != at) contours.back().push_back(to);
        at = to;
    }

    void Cubic(Vec2 first, Vec2 second, Vec2 to) {
        // Copied first, because `Line` moves `at` at every step.
        const Vec2 from = at;
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps, s = 1 - t;
            Line(from * s * s * s + first * 3.f * s * s * t + second * 3.f * s * t * t + to * t * t * t);
        }
    }

    void Quadratic(Vec2 control, Vec2 to) {
        // The same curve as a cubic, whose control points lie two thirds of the way to the
        // quadratic's. From 0 by 3 to 6 they are 2 and 4.
        Cubic((at + control * 2.f) / 3.f, (to + control * 2.f) / 3.f, to);
    }

    /// Solved where the ellipse is the unit circle.
    void Arc(Vec2 radii, float tiltDegrees, bool large, bool sweep, Vec2 to) {
        using Point = std::complex<float>;
        if (radii.x * radii.y == 0 || to == at) return Line(to);
        const Point tilt = std::polar(1.f, glm::radians(tiltDegrees));
        // Half the way to the end, with the tilt undone by dividing by a unit complex number.
        // Dividing by the radii next makes the ellipse a circle of radius 1.
        const Point untilted = Point(to.x - at.x, to.y - at.y) / tilt * 0.5f;
        Point half(untilted.real() / radii.x, untilted.imag() / radii.y);
        // An ellipse too small to reach both ends is enlarged until it just does. Radii of 1 over
        // a gap of 4 give a half of 2, so the radii become 2.
        const float stretch = std::max(1.f, std::abs(half));
        radii *= stretch;
        half /= stretch;
        // The centre's distance from the chord, in units of half the chord. A half of length 0.6
        // gives 1.333, so the centre is 0.8 away, as 0.6, 0.8 and 1 require.
        const float rise = std::sqrt(std::max(0.f, 1 / std::norm(half) - 1));
        // Multiplying by an imaginary number turns by 90 degrees, and the two flags pick the side.
        // The centre is relative to the start point.
        const Point centre = half + half * Point(0, large == sweep ? -rise : rise);
        float angle = std::arg((half * 2.f - centre) / -centre);
        // `arg` gives the short way round. If that goes against the wanted direction, a full turn
        // is added or taken off.
        if (sweep != (angle > 0)) angle += (sweep ? 2 : -2) * kPi;
        const Vec2 from = at;
        const int steps = 2 + static_cast<int>(std::abs(angle) * 8);
        for (int step = 1; step < steps; ++step) {
            const Point round = centre - centre * std::polar(1.f, angle * static_cast<float>(step) / steps);
            const Point point = Point(round.real() * radii.x, round.imag() * radii.y) * tilt;
            Line(from + Vec2(point.real(), point.imag()));
        }
        // Ends on the given point itself, so rounding errors don't pass on to the next stroke.
        Line(to);
    }

    std::vector<Contour> Finish() {
        for (Contour& contour : contours) {
            // Loops close by themselves, so an end that returns to the start would double that
            // point.
            if (glm::distance(contour.front(), contour.back()) < 1e-5f) contour.pop_back();
        }
        std::erase_if(contours, [](const Contour& contour) { return contour.size() < 3; });
        if (contours.empty()) throw std::invalid_argument("the outline encloses nothing");
        return contours;
    }
};

class PathReader final {
public:
    explicit PathReader(std::string_view path) : rest(path) {}

    // A command stays in force while more numbers follow. "M0 0 4 0 4 3Z" moves once, draws two
    // lines, closes, and leaves three points once the pen has finished.
    std::vector<Contour> Read() {
        char command = '\0';
        while (SkipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(rest[0]))) {
                command = rest[0];
                rest.remove_prefix(1);
            }
            Draw(command);
            if (command == 'M' || command == 'm') command = command == 'M' ? 'L' : 'l';
            // Closing takes no numbers, so keeping the command would repeat it forever on a stray
            // number. Cleared, it makes `Draw` throw instead.
            if (command == 'Z' || command == 'z') command = '\0';
        }
        return pen.Finish();
    }

private:
    void Draw(char command) {
        const Vec2 origin = std::islower(command) ? pen.at : Vec2(0);
        // The braces matter: they fix the order of the two calls, which parentheses would leave
        // open, so X is read before Y.
        const auto point = [&] { return origin + Vec2{Number(), Number()}; };
        const char kind = static_cast<char>(std::toupper(command));
        // The last control point mirrored at the pen. After a straight stroke both coincide, and
        // so the mirrored point is the pen itself.
        const Vec2 reflected = pen.at * 2.f - control;
        if (kind == 'C' || kind == 'S') {
            const Vec2 first = kind == 'C' ? point() : reflected;
            control = point();
            return pen.Cubic(first, control, point());
        }
        if (kind == 'Q' || kind == 'T') {
            control = kind == 'Q' ? point() : reflected;
            return pen.Quadratic(control, point());
        }
        switch (kind) {
            case 'M': pen.Move(point()); break;
            case 'L': pen.Line(point()); break;
            case 'H': pen.Line({origin.x + Number(), pen.at.y}); break;
            case 'V': pen.Line({pen.at.x, origin.y + Number()}); break;
            // With no loop to close, this reaches the check in `Line`, which throws.
            case 'Z': pen.Line(pen.contours.empty() ? pen.at : pen.contours.back().front()); break;
            case 'A': {
                const Vec2 radii{Number(), Number()};
                const Vec3 how{Number(), Number(), Number()};
                pen.Arc(radii, how.x, how.y != 0, how.z != 0, point());
                break;
            }
            default:
                throw std::invalid_argument("the path lacks a known command before '" + std::string(rest) +
                                            "'");
        }
        control = pen.at;
    }

    bool SkipBlanks() {
        // When nothing but blanks remains, the search finds no position, and the limit then
        // empties the rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
        return !rest.empty();
    }

    float Number() {
        SkipBlanks();
        float number = 0;
        // Stops at the first character that can't belong to the number, so "10-5" reads as 10 and
        // then -5 without a separator.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc())
            throw std::invalid_argument("the path lacks a number before '" + std::string(rest) + "'");
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    std::string_view rest;
    Pen pen;
    Vec2 control{0};
};

Vec2 PointOf(const FT_Vector* point) {
    return {static_cast<float>(point->x), static_cast<float>(point->y)};
}

std::vector<Contour> Trace(FT_Outline& glyph) {
    using Point = const FT_Vector*;
    // FreeType stops as soon as a callback returns something other than 0, hence the `, 0` after
    // each stroke. The points stay in font units.
    const FT_Outline_Funcs strokes{
        [](Point to, void* pen) { return static_cast<Pen*>(pen)->Move(PointOf(to)), 0; },
        [](Point to, void* pen) { return static_cast<Pen*>(pen)->Line(PointOf(to)), 0; },
        [](Point by, Point to, void* pen) {
            return static_cast<Pen*>(pen)->Quadratic(PointOf(by), PointOf(to)), 0;
        },
        [](Point first, Point second, Point to, void* pen) {
            return static_cast<Pen*>(pen)->Cubic(PointOf(first), PointOf(second), PointOf(to)), 0;
        },
        0,
        0};
    Pen pen;
    FT_Outline_Decompose(&glyph, &strokes, &pen);
    return pen.contours;
}

/// Adds a character from the first face that has it, and moves the pen past it.
void Write(FT_Library library, char32_t character, Pen& pen) {
    // The order of the files is the order of preference. One that won't open, lacks the character
    // or can't load it is passed over.
    for (const std::string_view file : Fonts::kInstalledFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, std::string(file).c_str(), 0, &face) != 0) continue;
        const std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> closer(face, FT_Done_Face);
        const FT_UInt glyph = FT_Get_Char_Index(face, character);
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) continue;
        // Takes capitals as 0.7 of the em. With 1000 units to the em, an advance of 560 moves the
        // pen by 0.8.
        const float capitalHeight = 0.7f * face->units_per_EM;
        for (Contour& contour : Trace(face->glyph->outline)) {
            for (Vec2& point : contour) point = pen.at + point / capitalHeight;
            pen.contours.push_back(std::move(contour));
        }
        // A blank has no loops but still advances the pen.
        pen.at.x += static_cast<float>(face->glyph->advance.x) / capitalHeight;
        return;
    }
    throw std::invalid_argument("no font draws one of the characters");
}

}  // namespace

std::vector<Contour> ReadSvgPath(std::string_view path) {
    std::vector<Contour> contours = PathReader(path).Read();
    for (Contour& contour : contours) {
        // Mirroring reverses all loops alike, so holes remain holes under the winding rule.
        for (Vec2& point : contour) point.y = -point.y;
    }
    return contours;
}

std::vector<Contour> ReadText(std::string_view utf8) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    // Faces are closed within `Write`, so the library goes last, also when a character throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, FT_Done_FreeType);
    Pen pen;
    for (const char32_t character : DecodeUtf8(utf8)) Write(library, character, pen);
    return pen.Finish();
}

}  // namespace mibbo::bake::shapes
