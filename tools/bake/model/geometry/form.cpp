/*
 * Builds each solid as a bundle that has to agree with itself: a signed distance, a box, a least
 * thickness, a fingerprint and, for all but extrusions, a mesher. Drums, limbs, tori and lathes
 * reduce a point to radius and height, measure it in that plane, and hand a profile of the same
 * outline to the revolution mesher. Where a rounding is taken, it is limited before the closures
 * capture it, so that distance, mesh and fingerprint use the same value. The closures hold copies,
 * so a form outlives the arguments it was made from.
 */
#include "bake/model/geometry/form.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/model/geometry/exact_meshes.h"

namespace mibbo::bake::shapes {
namespace {

// Appends the raw bytes of the numbers, so two forms match when their values are equal bit for
// bit. The name in front keeps apart different solids that happen to have the same numbers.
template <class Numbers>
std::string Fingerprint(std::string name, const std::vector<Numbers>& values) {
    return name.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Numbers));
}

Bounds Centred(Vec3 halfSize) {
    return {-halfSize, halfSize};
}

/// Radius and height: the half plane in which round forms are flat.
Vec2 Meridian(Vec3 p) {
    return {std::sqrt(p.x * p.x + p.z * p.z), p.y};
}

/// To a corner with a rounded tip, from the signed distances to its two sides.
float CornerDistance(Vec2 sides, float rounding) {
    // Moves both sides inwards by the rounding, and the subtraction at the end moves the surface
    // back out, which leaves an arc at the tip. At the sharp corner itself, with sides (0, 0) and
    // rounding 0.5, the result is 0.707 - 0.5 = 0.207: that point is now outside.
    const Vec2 q = sides + rounding;
    return std::min(std::max(q.x, q.y), 0.f) + glm::length(glm::max(q, 0.f)) - rounding;
}

// Adds 25 points, both ends included. With a radius of zero they share one place and just their
// normals turn, which still describes a sharp corner.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 centre, float radius, float fromDegrees,
            float toDegrees) {
    constexpr int kSteps = 24;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / kSteps));
        const Vec2 normal(std::cos(angle), std::sin(angle));
        profile.push_back({centre + normal * radius, normal});
    }
}

std::function<Surface(float)> Revolver(std::vector<ProfilePoint> profile) {
    return [profile = std::move(profile)](float error) { return MeshRevolution(profile, error); };
}

}  // namespace

// Divides the value of the ellipsoid's formula by its slope, which gives a distance that is good
// near the surface. For radii (2, 1, 1) and the point (4, 0, 0), `scaled` is 2 and `slope` is 1,
// so the result is 2. No radius may be zero, as their inverses are taken.
Form Ball(Vec3 radii) {
    const float least = std::min({radii.x, radii.y, radii.z});
    return {[radii, inverse = 1.f / radii, least](Vec3 p) {
                const float scaled = glm::length(p * inverse);
                const float slope = glm::length(p * inverse * inverse);
                // At the centre the slope vanishes and the division would fail. The nearest
                // surface there is one least radius away.
                if (slope < 1e-6f) return -least;
                // The estimate strays for flat balls; the box around them keeps it in check.
                const Vec3 q = glm::abs(p) - radii;
                const float toBox = glm::length(glm::max(q, 0.f)) + std::min(std::max({q.x, q.y, q.z}), 0.f);
                // The ball lies within its box, so the distance to the box can't exceed the true
                // one, and taking the larger of the two corrects an estimate that is too low.
                return std::max(scaled * (scaled - 1) / slope, toBox);
            },
            Centred(radii), least, [radii](float error) { return MeshBall(radii, error); },
            Fingerprint<Vec3>("ball", {radii})};
}

Form Box(Vec3 halfSize, float rounding) {
    const float least = std::min({halfSize.x, halfSize.y, halfSize.z});
    // A rounding of 5 on a box of half size 1 becomes 1, and the fingerprint then equals that of a
    // box asked for with 1.
    rounding = std::clamp(rounding, 0.f, least);
    return {[core = halfSize - rounding, rounding](Vec3 p) {
                const Vec3 q = glm::abs(p) - core;
                return glm::length(glm::max(q, 0.f)) + std::min(std::max({q.x, q.y, q.z}), 0.f) - rounding;
            },
            Centred(halfSize), least, [=](float error) { return MeshBox(halfSize, rounding, error); },
            Fingerprint<Vec4>("box", {Vec4(halfSize, rounding)})};
}

Form Drum(float radius, float halfHeight, float rounding) {
    rounding = std::clamp(rounding, 0.f, std::min(radius, halfHeight));
    // The profile runs from the bottom centre, round both rims, to the top centre, with normals
    // pointing out. For radius 2, half height 1 and rounding 0.25 the lower arc goes from (1.75,
    // -1) to (2, -0.75).
    std::vector<ProfilePoint> profile{{{0, -halfHeight}, {0, -1}}};
    AddArc(profile, {radius - rounding, rounding - halfHeight}, rounding, -90, 0);
    AddArc(profile, {radius - rounding, halfHeight - rounding}, rounding, 0, 90);
    profile.push_back({{0, halfHeight}, {0, 1}});
    return {
        [=](Vec3 p) { return CornerDistance(glm::abs(Meridian(p)) - Vec2(radius, halfHeight), rounding); },
        Centred({radius, halfHeight, radius}), std::min(radius, halfHeight), Revolver(profile),
        Fingerprint<float>("drum", {radius, halfHeight, rounding})};
}

Form Limb(float startRadius, float length, float endRadius) {
    // The sine of the angle by which the flank's normal tips up. Radii 2 and 1 at length 2 give
    // 0.5, or 30 degrees. The limits keep the flank defined when the length is zero or one end
    // ball swallows the other.
    const float rise = std::clamp((startRadius - endRadius) / std::max(length, 1e-6f), -0.999f, 0.999f);
    const Vec2 flank(std::sqrt(1 - rise * rise), rise);
    const float flankDegrees = glm::degrees(std::asin(rise));
    std::vector<ProfilePoint> profile;
    // Both arcs meet the flank at the same angle, so the straight piece between them touches both
    // balls without a crease.
    AddArc(profile, {0, 0}, startRadius, -90, flankDegrees);
    AddArc(profile, {0, length}, endRadius, flankDegrees, 90);
    const float widest = std::max(startRadius, endRadius);
    return {[=](Vec3 p) {
                const Vec2 q = Meridian(p);
                // How far the point lies along the flank, counted from where the flank leaves the
                // start ball. Below zero the start ball is nearest, past `flank.x * length` the
                // end ball, and in between the straight side.
                const float along = q.y * flank.x - q.x * flank.y;
                if (along < 0) return glm::length(q) - startRadius;
                if (along > flank.x * length) return glm::length(q - Vec2(0, length)) - endRadius;
                return glm::dot(q, flank) - startRadius;
            },
            {{-widest, std::min(-startRadius, length - endRadius), -widest},
             {widest, std::max(startRadius, length + endRadius), widest}},
            std::min(startRadius, endRadius),
            Revolver(profile),
            Fingerprint<float>("limb", {startRadius, length, endRadius})};
}

Form Torus(float radius, float thickness) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, {radius, 0}, thickness, -180, 180);
    return {[=](Vec3 p) { return glm::length(Meridian(p) - Vec2(radius, 0)) - thickness; },
            Centred({radius + thickness, thickness, radius + thickness}), thickness, Revolver(profile),
            Fingerprint<float>("torus", {radius, thickness})};
}

Form Arc(float radius, float thickness, float halfDegrees) {
    constexpr int kSteps = 24;
    const float half = glm::radians(halfDegrees);
    std::vector<Vec4> points;
    for (int step = -kSteps; step <= kSteps; ++step) {
        const float angle = half * static_cast<float>(step) / kSteps;
        points.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0, thickness);
    }
    // The tube through 49 points supplies mesh, box and thickness. Its distance would follow the
    // straight pieces, so the true curve replaces it.
    Form arc = Tube(points);
    arc.distance = [=, end = Vec2(std::sin(half), std::cos(half))](Vec3 p) {
        const Vec2 q(std::abs(p.x), p.y);
        // The point's reach towards the nearest spot of the centre line: past the end of the arc
        // that is the end itself, otherwise the spot in the point's own direction. The absolute
        // value above lets one end stand for both.
        const float along = end.y * q.x > end.x * q.y ? glm::dot(q, end) : glm::length(q);
        // The law of cosines. With radius 2, thickness 0.5 and the point (0, 3, 0), it is the root
        // of 9 + 4 - 12, less 0.5, which is 0.5. Rounding can push the sum slightly below zero,
        // hence the limit.
        return std::sqrt(std::max(0.f, glm::dot(p, p) + radius * radius - 2 * radius * along)) - thickness;
    };
    return arc;
}

// Needs at least one point, as the first is read before the loop.
Form Tube(const std::vector<Vec4>& points) {
    Bounds bounds{Vec3(points[0]), Vec3(points[0])};
    float thinnest = points[0].w;
    for (const Vec4& point : points) {
        bounds = {glm::min(bounds.min, Vec3(point) - point.w), glm::max(bounds.max, Vec3(point) + point.w)};
        thinnest = std::min(thinnest, point.w);
    }
    return {[points](Vec3 p) {
                float least = 1e9f;
                for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                    const Vec4 step = points[i + 1] - points[i];
                    const Vec3 offset = p - Vec3(points[i]), edge(step);
                    const float t =
                        std::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.f, 1.f);
                    // The radius changes evenly along the edge. A point 5 away from the middle of
                    // an edge with radii 1 and 3 gets 5 - 1 - 2 * 0.5 = 3. Points that coincide
                    // give `t` = 0, thanks to the small divisor limit.
                    least = std::min(least, glm::length(offset - edge * t) - points[i].w - step.w * t);
                }
                return least;
            },
            bounds, thinnest, [points](float error) { return MeshTube(points, error); },
            Fingerprint("tube", points)};
}

Form Lathe(const std::vector<Vec2>& profile, float rounding) {
    // The whole cross-section: up the right side, and down its reflection.
    Contour section(profile.begin(), profile.end());
    // Without the reflection the axis would be an edge of the figure, and points deep inside would
    // measure their distance to it. Points on the axis are left out, so they don't occur twice.
    for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
        if (point->x > 0) section.emplace_back(-point->x, point->y);
    }
    section = RoundCorners(section, std::max(rounding, 0.002f));
    const Outline outline({section});
    const Vec2 size = outline.high - outline.low;
    return {[outline](Vec3 p) { return outline.Distance(Meridian(p)); },
            {{outline.low.x, outline.low.y, outline.low.x}, {outline.high.x, outline.high.y, outline.high.x}},
            std::min(size.x, size.y) / 16,
            Revolver(RightHalfOf(section)),
            Fingerprint("lathe", section)};
}

Form Extrusion(const std::vector<Contour>& contours, float halfDepth, float rounding) {
    rounding = std::clamp(rounding, 0.f, halfDepth);
    std::string fingerprint = Fingerprint<float>("extrusion", {halfDepth, rounding});
    // The label before every loop keeps the same points, divided differently into loops, from
    // giving the same fingerprint.
    for (const Contour& contour : contours) fingerprint += Fingerprint("loop", contour);
    const Outline outline(contours);
    const Vec2 size = outline.high - outline.low;
    // Treats the flat outline and the depth as the two sides of one corner, which rounds the rims.
    // There is no mesher here, so a caller has to check `mesh` before calling it.
    return {
        [=](Vec3 p) { return CornerDistance({outline.Distance(p), std::abs(p.z) - halfDepth}, rounding); },
        {Vec3(outline.low, -halfDepth), Vec3(outline.high, halfDepth)},
        std::min({halfDepth, size.x / 24, size.y / 24}),
        nullptr,
        fingerprint};
}

}  // namespace mibbo::bake::shapes
