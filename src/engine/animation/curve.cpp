/*
 * Evaluates a curve that is either a named ease or a smooth cubic through points. An empty point
 * list marks the ease, so `[]` in JSON acts as the linear one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace mibbo {

Curve Curve::FromJson(const Json& data) {
    if (data.IsString()) {
        const std::optional<Ease> ease = ParseEnum<Ease>(data.AsString());
        if (!ease) data.Refuse("unknown ease '" + data.AsString() + "'");
        return *ease;
    }
    Curve curve;
    for (const Json& item : data.Items()) {
        const Vec2 point{item.At(0).AsFloat(), item.At(1).AsFloat()};
        // Two points at the same x would make the slope and the interpolation divide by zero.
        if (!curve.points.empty() && point.x <= curve.points.back().x) item.Refuse("x must rise");
        curve.points.push_back(point);
    }
    return curve;
}

Json Curve::ToJson() const {
    if (points.empty()) return EnumName(ease);
    Json::Array items;
    for (const Vec2& point : points) items.emplace_back(Json::Array{point.x, point.y});
    return items;
}

// Needs two points or more; a lone point is answered before this is called. At either end both
// chords are the same one, so the slope is that chord's.
float Curve::SlopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t from) {
        const Vec2 span = points[from + 1] - points[from];
        return span.y / span.x;
    };
    const float before = chord(index == 0 ? 0 : index - 1);
    const float after = chord(std::min(index, points.size() - 2));
    // The harmonic mean, which is what keeps the curve between its points.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::operator()(float x) const {
    if (points.empty()) return Eased(ease, x);
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;

    const std::size_t next =
        std::ranges::upper_bound(points, x, {}, [](Vec2 p) { return p.x; }) - points.begin();
    const Vec2 from = points[next - 1], to = points[next];
    const float t = InverseLerp(from.x, to.x, x);
    // The smooth step is level at both ends; this term adds the slopes there without moving the
    // ends, as it is 0 at `t` 0 and 1.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * (to.x - from.x);
    return SmoothStep(from.y, to.y, t) + bend;
}

}  // namespace mibbo
