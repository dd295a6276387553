/*
 * Answers distance, overlap and extent questions for closed outlines, which may be hollow and may
 * have a radius. The last point joins back to the first, so a single point makes one edge of no
 * length, and that is how circles pass through the same code as polygons.
 */
#include "engine/physics/flat/outline.h"

#include <algorithm>

namespace mibbo {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Clamping keeps the nearest point on the edge: from (5, 4) to the edge (0, 0)-(2, 0), 10 / 4
// becomes 1, and the distance to (2, 0) is 5. The length check avoids dividing by zero for a
// circle's single point.
float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float lengthSquared = glm::dot(edge, edge);
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - from, edge) / lengthSquared) : 0;
    return glm::distance(point, from + edge * along);
}

bool LiesBetween(Vec2 from, Vec2 to, Vec2 one, Vec2 other) {
    return (Cross(to - from, one - from) > 0) != (Cross(to - from, other - from) > 0);
}

// Finds overlaps in which neither shape has a corner in the other, as with the two bars of a plus
// sign.
bool EdgesCross(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 aNext = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec2 bNext = b[(j + 1) % b.size()];
            if (LiesBetween(a[i], aNext, b[j], bNext) && LiesBetween(b[j], bNext, a[i], aNext)) return true;
        }
    }
    return false;
}

bool ReachesWithACorner(const Outline& reaching, const Outline& reached) {
    // DistanceTo has already taken off the other radius, so both count: circles of radius 1 and 2
    // with centers 3 apart give 3 - 2 <= 1 and touch.
    return std::ranges::any_of(reaching.points,
                               [&](Vec2 point) { return reached.DistanceTo(point) <= reaching.radius; });
}

}  // namespace

Outline Outline::Rectangle(const Rect& rect) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

float Outline::DistanceTo(Vec2 point) const {
    float nearest = kInfinity;
    bool inside = false;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[(index + 1) % points.size()];
        nearest = std::min(nearest, DistanceToEdge(point, from, to));
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        // Flips for each edge that passes the point on its right, so an odd count means inside.
        // The half-open test above counts a corner shared by two edges only once and skips level
        // edges.
        if (straddles && (Cross(to - from, point - from) > 0) == (to.y > from.y)) inside = !inside;
    }
    return inside ? 0 : std::max(nearest - radius, 0.f);
}

bool Outline::Overlaps(const Outline& other) const {
    return ReachesWithACorner(*this, other) || ReachesWithACorner(other, *this) ||
           EdgesCross(points, other.points);
}

Rect Outline::Extent() const {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min - radius, max + radius);
}

}  // namespace mibbo
