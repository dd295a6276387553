/*
 * Reshapes loops and curves, and measures the signed distance from a point to the area that loops
 * enclose. An outline cuts its loops into short runs with boxes once, when it is built; each query
 * then uses the boxes to pass over runs that can't matter. Lengths are compared squared, with one
 * root taken at the end.
 */
#include "bake/model/geometry/outline.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>

namespace mibbo::bake::shapes {

Contour RoundCorners(const Contour& contour, float reach) {
    constexpr int kSteps = 10;
    Contour rounded;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2 corner = contour[i];
        const Vec2 back = contour[(i + contour.size() - 1) % contour.size()] - corner;
        const Vec2 on = contour[(i + 1) % contour.size()] - corner;
        // Staying below half of both neighbouring edges keeps the curves at the two ends of an
        // edge from overlapping.
        const float room = std::min({reach, glm::length(back) * 0.49f, glm::length(on) * 0.49f});
        // A doubled point leaves no room, and testing that first avoids normalizing a zero vector.
        // Corners within about 10 degrees of straight stay as they are.
        if (room <= 0 || glm::dot(glm::normalize(back), glm::normalize(on)) < -0.985f) {
            rounded.push_back(corner);
            continue;
        }
        for (int step = 0; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            // A quadratic curve with the corner as its control point. Halfway round a right angle
            // with a room of 1, it passes 0.25 from the corner along both edges.
            rounded.push_back(corner +
                              (glm::normalize(back) * (1 - t) * (1 - t) + glm::normalize(on) * t * t) * room);
        }
    }
    return rounded;
}

std::vector<Vec4> SmoothThrough(const std::vector<Vec4>& points) {
    constexpr int kSteps = 8;
    if (points.size() < 3) return points;
    std::vector<Vec4> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec4 from = points[i], to = points[i + 1];
        // At the ends the missing neighbour is the mirrored one, so the curve sets off straight.
        const Vec4 before = i > 0 ? points[i - 1] : from * 2.f - to;
        const Vec4 after = i + 2 < points.size() ? points[i + 2] : to * 2.f - from;
        // Leaves out the end of a stretch, since the next one starts with it; the last point is
        // added after the loop. Three points become 2 * 8 + 1 = 17.
        for (int step = 0; step < kSteps; ++step) {
            curve.push_back(glm::catmullRom(before, from, to, after, static_cast<float>(step) / kSteps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

void FitToHeight(std::vector<Contour>& contours, float halfHeight) {
    const Outline outline(contours);
    // One factor for both axes keeps the proportions. Heights from 1 to 5 with `halfHeight` 1 give
    // 0.5, and the top lands at (5 - 3) * 0.5 = 1.
    const float factor = 2 * halfHeight / std::max(outline.high.y - outline.low.y, 1e-6f);
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = (point - (outline.low + outline.high) * 0.5f) * factor;
    }
}

Outline::Outline(const std::vector<Contour>& contours) {
    constexpr std::size_t kEdgesInRun = 8;
    for (const Contour& contour : contours) {
        for (std::size_t first = 0; first < contour.size(); first += kEdgesInRun) {
            Run& run = runs.emplace_back();
            // Runs share their end points, so no edge is lost between them, and the remainder
            // joins the last point to the first. Ten points give a run of eight edges and one of
            // two.
            for (std::size_t i = first; i <= std::min(first + kEdgesInRun, contour.size()); ++i) {
                const Vec2 point = run.points.emplace_back(contour[i % contour.size()]);
                run.low = glm::min(run.low, point);
                run.high = glm::max(run.high, point);
            }
            low = glm::min(low, run.low);
            high = glm::max(high, run.high);
        }
    }
}

float Outline::Distance(Vec2 point) const {
    const auto squared = [](Vec2 v) { return glm::dot(v, v); };
    float least = 1e18f;
    // A first bound from one point of each run, so that the loop below can rule out far boxes from
    // the start.
    for (const Run& run : runs) least = std::min(least, squared(run.points[0] - point));
    int winding = 0;
    for (const Run& run : runs) {
        const bool isNear = squared(glm::clamp(point, run.low, run.high) - point) < least;
        // A far run still counts towards the winding if it spans the point's height, because a ray
        // towards +X may cross it.
        if (!isNear && (point.y < run.low.y || point.y > run.high.y)) continue;
        for (std::size_t i = 0; i + 1 < run.points.size(); ++i) {
            const Vec2 a = run.points[i], b = run.points[i + 1];
            const Vec2 edge = b - a, offset = point - a;
            if (isNear) {
                const float t =
                    std::clamp(glm::dot(offset, edge) / std::max(squared(edge), 1e-12f), 0.f, 1.f);
                least = std::min(least, squared(offset - edge * t));
            }
            // Counting a height equal to the point's as below makes a ray through a shared corner
            // count once, and skips level edges.
            if ((a.y <= point.y) == (b.y <= point.y)) continue;
            const bool rises = edge.y > 0;
            if (rises == (edge.x * offset.y > edge.y * offset.x)) winding += rises ? 1 : -1;
        }
    }
    // Nested loops that run the same way add up to 2, which is inside; opposite ways cancel to 0,
    // which makes a hole. With no loops the result is 1e9.
    return winding == 0 ? std::sqrt(least) : -std::sqrt(least);
}

}  // namespace mibbo::bake::shapes
