/*
 * Turns a line written in JSON into points, then measures, spaces and widens it. FromJson flattens
 * points and arcs into one list of corners, Spaced walks such a list by distance to give even
 * points, and Band asks HeadingAt for the direction at each point to set out both sides. No state
 * is kept between calls.
 */
#include "engine/core/polyline.h"

#include <algorithm>
#include <cmath>

namespace mibbo::Polyline {

namespace {

/// Straight runs for a whole turn.
constexpr int kStepsPerTurn = 48;

// Appends both ends of the arc, so n runs add n + 1 corners, and an arc that begins on the last
// corner repeats it. With `to` below `from` it runs clockwise.
void AddArc(const Json& arc, std::vector<Vec2>& corners) {
    const std::size_t count = arc.IsArray() ? arc.Items().size() : 0;
    if (count != 5 && count != 6) arc.Refuse("an arc is [cx, cy, r, from, to] or [cx, cy, rx, ry, from, to]");
    const bool oval = count == 6;
    const Vec2 center{arc.At(0).AsFloat(), arc.At(1).AsFloat()};
    // In the shorter list item 3 is already `from`, so a circle uses item 2 for both radii.
    const Vec2 radius{arc.At(2).AsFloat(), arc.At(oval ? 3 : 2).AsFloat()};
    const float from = arc.At(oval ? 4 : 3).AsFloat();
    const float to = arc.At(oval ? 5 : 4).AsFloat();
    // A quarter turn gives 90 / 360 * 48 = 12 runs. The minimum of 2 also keeps an arc of no angle
    // from dividing by zero below.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / 360 * kStepsPerTurn)));
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            glm::radians(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
        corners.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
}

}  // namespace

std::vector<Vec2> FromJson(const Json& line) {
    if (!line.IsArray() || line.Items().empty())
        line.Refuse("a line is a list of points [x, y] and arcs {arc: [...]}");
    std::vector<Vec2> corners;
    for (const Json& item : line.Items()) {
        if (item.IsArray() && item.Items().size() == 2) {
            corners.emplace_back(item.At(0).AsFloat(), item.At(1).AsFloat());
        } else if (item.IsObject() && item.Has("arc")) {
            AddArc(item["arc"], corners);
        } else {
            item.Refuse("expected a point [x, y] or an arc {arc: [cx, cy, r, from, to]}");
        }
    }
    // Counted after arcs are expanded, so a single arc passes.
    if (corners.size() < 2) line.Refuse("a line needs two points or an arc");
    return corners;
}

float Length(const std::vector<Vec2>& corners) {
    float length = 0;
    for (std::size_t at = 1; at < corners.size(); ++at) length += glm::distance(corners[at - 1], corners[at]);
    return length;
}

std::vector<Vec2> Spaced(const std::vector<Vec2>& corners, float spacing) {
    if (corners.empty()) return {};
    const float length = Length(corners);
    // Rounding up keeps the step within `spacing`, which must be above zero: length 10 at spacing
    // 4 gives 3 steps of 3.33, so 4 points. A line of no length gives its first and last corner.
    const int count = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    const float step = length / static_cast<float>(count);
    std::vector<Vec2> points{corners.front()};
    float walked = 0;
    float next = step;
    for (std::size_t at = 1; at < corners.size(); ++at) {
        const Vec2 from = corners[at - 1];
        const float run = glm::distance(from, corners[at]);
        // `run > 0` passes over repeated corners, which would divide by zero. The allowance
        // catches a point that rounding puts just past a corner, and the size test leaves the last
        // point to `corners.back()`.
        while (run > 0 && next <= walked + run + 1e-3f && static_cast<int>(points.size()) < count) {
            points.push_back(glm::mix(from, corners[at], std::clamp((next - walked) / run, 0.f, 1.f)));
            next += step;
        }
        walked += run;
    }
    points.push_back(corners.back());
    return points;
}

float HeadingAt(const std::vector<Vec2>& points, std::size_t at) {
    if (points.size() < 2) return 0;
    // The last point has no run ahead, so it takes the heading of the run that ends there.
    const std::size_t from = at + 1 < points.size() ? at : points.size() - 2;
    const Vec2 ahead = points[from + 1] - points[from];
    return glm::degrees(std::atan2(ahead.y, ahead.x));
}

std::vector<Vec2> Band(const std::vector<Vec2>& points, float width) {
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (std::size_t at = 0; at < points.size(); ++at) {
        const float heading = glm::radians(HeadingAt(points, at));
        // The heading turned a quarter anticlockwise: heading 0 and width 2 give (0, 1).
        const Vec2 side = Vec2{-std::sin(heading), std::cos(heading)} * (width / 2);
        left.push_back(points[at] + side);
        right.push_back(points[at] - side);
    }
    // Added backwards so that the outline goes round the band; n points give 2n corners.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

}  // namespace mibbo::Polyline
