// Flat geometry for closed outlines of any shape, hollows included, at any scale.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace mibbo {

/// The inside of `points`, grown all round by `radius`. One point with a radius is a circle.
struct Outline {
    std::vector<Vec2> points;
    float radius = 0;

    static Outline Circle(Vec2 center, float radius) { return {{center}, radius}; }
    static Outline Rectangle(const Rect& rect);

    /// 0 for a point inside.
    float DistanceTo(Vec2 point) const;
    bool Contains(Vec2 point) const { return DistanceTo(point) <= 0; }
    bool Overlaps(const Outline& other) const;
    Rect Extent() const;

    bool operator==(const Outline&) const = default;
};

}  // namespace mibbo
