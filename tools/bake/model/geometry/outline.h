// Flat figures: what lathes turn and extrusions thicken.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::bake::shapes {

/// A closed loop of points; the last is joined to the first.
using Contour = std::vector<Vec2>;

/// Replaces each corner by a curve that starts up to `reach` before it.
Contour RoundCorners(const Contour& contour, float reach);

/// A curve through the points, with its ends where theirs are.
std::vector<Vec4> SmoothThrough(const std::vector<Vec4>& points);

/// The loops of an SVG path, with Y turned to point up. Throws std::invalid_argument.
std::vector<Contour> ReadSvgPath(std::string_view path);

/// The loops of a line of text whose capitals are about 1 tall. Throws std::invalid_argument.
std::vector<Contour> ReadText(std::string_view utf8);

/// Scales the loops so that together they reach `halfHeight` up and down from the origin, and centres them.
void FitToHeight(std::vector<Contour>& contours, float halfHeight);

/// The area that loops enclose, by the non-zero winding rule.
class Outline final {
public:
    explicit Outline(const std::vector<Contour>& contours);

    /// Negative inside.
    float Distance(Vec2 point) const;

    Vec2 low{1e9f};
    Vec2 high{-1e9f};

private:
    /// A few edges in a row, and a box that lets a far point skip them.
    struct Run {
        std::vector<Vec2> points;
        Vec2 low{1e9f};
        Vec2 high{-1e9f};
    };

    std::vector<Run> runs;
};

}  // namespace mibbo::bake::shapes
