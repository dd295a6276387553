/*
 * Builds each form as rows of vertices and fills the bands between them with `Stitch`.
 * `ChordsInQuarter` turns the allowed error into a number of chords. Balls and rounded boxes share
 * `MeshOctants`; revolutions and tubes first let `Thin` pick the points of their profile or path
 * that matter, then lay rings from `AddRing` at those. Rows hold indices into the surface being
 * built, so welding waits until the last row is in.
 */
#include "bake/model/geometry/exact_meshes.h"

#include <algorithm>
#include <cmath>

namespace mibbo::bake::shapes {
namespace {

constexpr float kQuarterTurn = kPi / 2;

/// How many chords a quarter circle needs.
int ChordsInQuarter(float radius, float error, int fewest) {
    // The eye picks out the corners of a small circle long before they stray as far as `error`.
    if (fewest > 1) fewest += (radius > 7 * error) + (radius > 22 * error);
    // A chord that spans this angle strays from its arc by `error` at its middle. Radius 1 and
    // error 0.006 give 0.219, so 7.17 chords in a quarter; the 0.25 taken off lets that round up
    // to 7 rather than 8, at the price of a slight overshoot.
    const float chordAngle = 2 * std::acos(std::max(0.f, 1 - error / radius));
    return std::clamp(static_cast<int>(std::ceil(kQuarterTurn / chordAngle - 0.25f)), fewest, 24);
}

/// Fills the band between two rows of vertices, which may differ in length.
void Stitch(Surface& surface, const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // Steps along the row whose next edge has its middle earlier, compared as fractions without
    // dividing. Rows of 3 and 2 vertices advance a, b, a. A row of one vertex never advances,
    // which makes a fan about it.
    for (std::size_t i = 0, j = 0; i + 1 < a.size() || j + 1 < b.size();) {
        const bool alongA = j + 1 == b.size() || (i + 1 < a.size() && (2 * i + 1) * (b.size() - 1) <=
                                                                          (2 * j + 1) * (a.size() - 1));
        surface.AddFacing(a[i], b[j], alongA ? a[i + 1] : b[j + 1]);
        ++(alongA ? i : j);
    }
}

/// Eight eighths of a sphere, pulled apart to the corners of `core` and joined by flat faces.
Surface MeshOctants(Vec3 core, float radius, int chords) {
    // In the order in which the angle passes through the quarters; the height is filled in per
    // row.
    constexpr Vec3 kCorners[]{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    Surface surface;
    std::vector<std::uint32_t> above[4];
    // The widest row comes twice, once for each half, and the band between the two is the upright
    // wall. With 2 chords the steps run 0, 1, 2, 2, 1, 0.
    for (int row = 0; row < 2 * chords + 2; ++row) {
        const float up = row <= chords ? 1.f : -1.f;
        const int steps = row <= chords ? row : 2 * chords + 1 - row;
        const float polar = kQuarterTurn * static_cast<float>(steps) / static_cast<float>(chords);
        std::vector<std::uint32_t> here[4];
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = kQuarterTurn * (quarter + static_cast<float>(step) / std::max(steps, 1));
                const Vec3 normal(std::sin(polar) * std::cos(angle), up * std::cos(polar),
                                  std::sin(polar) * std::sin(angle));
                here[quarter].push_back(
                    surface.Add(core * (kCorners[quarter] + Vec3(0, up, 0)) + normal * radius, normal));
            }
        }
        // At either pole each quarter has a single vertex, and the four span the flat top or
        // bottom.
        if (steps == 0) surface.AddQuadFacing(here[0][0], here[1][0], here[2][0], here[3][0]);
        for (int quarter = 0; row > 0 && quarter < 4; ++quarter) {
            const int next = (quarter + 1) % 4;
            Stitch(surface, above[quarter], here[quarter]);
            // The flat strip between neighbouring quarters; it has no width when `core` is zero,
            // as for a ball.
            surface.AddQuadFacing(above[quarter].back(), above[next][0], here[next][0], here[quarter].back());
        }
        std::ranges::copy(here, above);
    }
    surface.Weld();
    return surface;
}

/// Appends the indices in (first, last] that must be kept for no point between to have a misfit above 1.
template <class Misfit>
void Thin(std::size_t first, std::size_t last, const Misfit& misfit, std::vector<std::size_t>& kept) {
    std::size_t worst = first;
    // Starts at the tolerance, so a point counts only when its misfit is above 1; `worst` still at
    // `first` then means that the straight chord will do.
    float most = 1;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float here = misfit(first, i, last);
        if (here <= most) continue;
        most = here;
        worst = i;
    }
    if (worst == first) return kept.push_back(last);
    // The left part goes first, which keeps `kept` in ascending order. `first` itself is never
    // appended, so callers start the list with it.
    Thin(first, worst, misfit, kept);
    Thin(worst, last, misfit, kept);
}

/// How far along the chord from `a` to `b` the point nearest to `p` lies.
template <class Point>
float FractionAlong(Point a, Point p, Point b) {
    const float squared = glm::dot(b - a, b - a);
    // Ends that coincide give no direction to measure along, so the middle stands in.
    return squared > 1e-12f ? std::clamp(glm::dot(p - a, b - a) / squared, 0.f, 1.f) : 0.5f;
}

/// A closed row of vertices about `centre`; `normal` is given as outwards and along the axis.
std::vector<std::uint32_t> AddRing(Surface& surface, Vec3 centre, Vec3 axis, Vec3 side, float radius,
                                   Vec2 normal, int chords) {
    // A ring this small becomes one vertex, from which `Stitch` makes a fan instead of triangles
    // without area.
    if (radius < 1e-5f) return {surface.Add(centre, normal.y < 0 ? -axis : axis)};
    std::vector<std::uint32_t> ring;
    for (int step = 0; step < chords; ++step) {
        const float angle = 4 * kQuarterTurn * static_cast<float>(step) / static_cast<float>(chords);
        const Vec3 out = side * std::cos(angle) + glm::cross(axis, side) * std::sin(angle);
        ring.push_back(surface.Add(centre + out * radius, out * normal.x + axis * normal.y));
    }
    // The first vertex is repeated at the end, so `Stitch` closes the band without a special case.
    ring.push_back(ring[0]);
    return ring;
}

}  // namespace

std::vector<ProfilePoint> RightHalfOf(const Contour& section) {
    const std::size_t count = section.size();
    // Twice the signed area; only its sign is used, to tell which way round the section runs.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += section[i].x * section[(i + 1) % count].y - section[i].y * section[(i + 1) % count].x;
    }
    // Finds the point on or left of the axis from which the outline crosses to the right. For
    // (0,-1), (1,-1), (1,1), (0,1), (-1,1), (-1,-1) that is the first, and the profile ends at the
    // fourth.
    std::size_t start = 0;
    while (start < count && !(section[start].x < 1e-6f && section[(start + 1) % count].x >= 1e-6f)) ++start;

    std::vector<ProfilePoint> profile;
    for (std::size_t i = start; i <= start + count; ++i) {
        // Long edges weigh more, so a flat face stays flat up to where its rounding begins.
        const Vec2 along = section[(i + 1) % count] - section[(i + count - 1) % count];
        const Vec2 point = section[i % count];
        // The right-hand side of the direction of travel, which is outwards when the outline runs
        // anticlockwise and is turned round otherwise.
        const Vec2 normal = glm::normalize(Vec2(along.y, -along.x)) * (area > 0 ? 1.f : -1.f);
        profile.push_back({{std::max(point.x, 0.f), point.y}, normal});
        if (i > start && point.x < 1e-6f) break;
    }
    // On the axis only a normal along it fits all the way round; a slanted one would leave a
    // crease at the tip.
    for (ProfilePoint* pole : {&profile.front(), &profile.back()})
        pole->normal = {0, pole->normal.y < 0 ? -1 : 1};
    return profile;
}

Surface MeshBall(Vec3 radii, float error) {
    const float largest = std::max({radii.x, radii.y, radii.z});
    // The triangles in the middle of each eighth are larger than those along its edges.
    const int chords =
        std::max(ChordsInQuarter(largest, error, 2), ChordsInQuarter(largest, error * 0.6f, 1));
    // Made as a unit ball and then stretched, with the chords chosen for the largest radius. At
    // radius 0.05 and error 0.006 the first count is 3, held up by its minimum, and the second is
    // 2, so 3 is used.
    Surface surface = MeshOctants(Vec3(0), 1, chords);
    surface.Transform(Mat4(glm::mat3(radii.x, 0, 0, 0, radii.y, 0, 0, 0, radii.z)));
    return surface;
}

Surface MeshBox(Vec3 halfSize, float rounding, float error) {
    // The core shrinks by the rounding, so the outside keeps its size. The rounding must not
    // exceed the smallest half size, or the core would turn inside out.
    if (rounding > 0) return MeshOctants(halfSize - rounding, rounding, ChordsInQuarter(rounding, error, 1));
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        Vec3 normal(0), u(0), v(0);
        normal[face % 3] = face < 3 ? 1 : -1;
        u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
        const auto first = static_cast<std::uint32_t>(surface.vertices.size());
        // Goes round the face rather than across it. Each face has its own four vertices, so the
        // edges stay sharp.
        for (const Vec3& corner : {u + v, u - v, -u - v, v - u})
            surface.Add((normal + corner) * halfSize, normal);
        surface.AddQuadFacing(first, first + 1, first + 2, first + 3);
    }
    return surface;
}

Surface MeshRevolution(const std::vector<ProfilePoint>& profile, float error) {
    float widest = 0;
    for (const ProfilePoint& point : profile) widest = std::max(widest, point.position.x);
    // In units of what is allowed: `error` for the position, 0.33 for the interpolated normal. On
    // a stretch shorter than `error` the normal is ignored unless it turns past about 96 degrees,
    // so tiny roundings don't cost rings.
    const auto misfit = [&](std::size_t first, std::size_t i, std::size_t last) {
        const ProfilePoint &a = profile[first], &p = profile[i], &b = profile[last];
        const float t = FractionAlong(a.position, p.position, b.position);
        const float off = glm::distance(glm::mix(a.position, b.position, t), p.position);
        const bool isTiny = glm::distance(a.position, b.position) < error &&
                            glm::dot(a.normal, b.normal) > -0.1f && glm::dot(a.normal, p.normal) > -0.1f;
        const float twist = isTiny ? 0 : glm::distance(glm::mix(a.normal, b.normal, t), p.normal);
        return std::max(off / error, twist / 0.33f);
    };
    std::vector<std::size_t> kept{0};
    Thin(0, profile.size() - 1, misfit, kept);

    const int chords = 4 * ChordsInQuarter(widest, error, 2);
    Surface surface;
    std::vector<std::uint32_t> previous;
    const auto addRing = [&](Vec2 position, Vec2 normal, int count) {
        const auto ring = AddRing(surface, {0, position.y, 0}, kUp, kRight, position.x, normal, count);
        if (!previous.empty()) Stitch(surface, previous, ring);
        previous = ring;
    };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const ProfilePoint &from = profile[kept[i > 0 ? i - 1 : 0]], &to = profile[kept[i]];
        // A wide flat top gets rings inside it: a fan of slivers would draw its shadows out into rays.
        const Vec2 span = glm::abs(to.position - from.position);
        // Makes a band about as wide as a chord on the rim is long. A disc of radius 2 with 28
        // chords gets 4 bands, with rings of 21, 14 and 7 chords at radii 1.5, 1 and 0.5.
        const float bands = span.y < error ? std::floor(span.x * static_cast<float>(chords) / widest / 7) : 0;
        for (float band = 1; span.x > 0.5f && band < bands; ++band) {
            const Vec2 position = glm::mix(from.position, to.position, band / bands);
            addRing(position, glm::normalize(from.normal + to.normal),
                    std::max(6, static_cast<int>(static_cast<float>(chords) * position.x / widest)));
        }
        addRing(to.position, to.normal, chords);
    }
    surface.Weld();
    return surface;
}

Surface MeshTube(const std::vector<Vec4>& points, float error) {
    float widest = 0;
    for (const Vec4& point : points) widest = std::max(widest, point.w);
    // The radius is the fourth coordinate, so a change in thickness counts like a bend. On thin
    // tubes a quarter of the widest radius replaces `error`.
    const auto misfit = [&](std::size_t first, std::size_t i, std::size_t last) {
        const float t = FractionAlong(points[first], points[i], points[last]);
        return glm::distance(glm::mix(points[first], points[last], t), points[i]) /
               std::min(error, widest / 4);
    };
    std::vector<std::size_t> kept{0};
    Thin(0, points.size() - 1, misfit, kept);

    const int chords = std::max(6, 4 * ChordsInQuarter(widest, error, 1));
    const int capRows = std::max(2, chords / 4);
    Surface surface;
    std::vector<std::uint32_t> previous;
    // A slanted start of length 1, unlikely to lie along the tube, where nothing would be left of
    // it at right angles to the axis.
    Vec3 side(0.48f, 0.6f, 0.64f);
    for (const std::size_t i : kept) {
        const bool isFirst = i == 0, isLast = i + 1 == points.size();
        // Taken from the neighbours in the full list, not the thinned one. There must be at least
        // two points, and neighbours must differ in place.
        const Vec3 axis = glm::normalize(Vec3(points[isLast ? i : i + 1] - points[isFirst ? i : i - 1]));
        // Carrying the last side over, less its part along the new axis, keeps the rings from
        // twisting against each other.
        side = glm::normalize(side - axis * glm::dot(side, axis));
        // The ends add half a ball that reaches one radius beyond the point. With 2 cap rows the
        // first point gives rows -2, -1 and 0: a tip, a ring at 45 degrees and the full ring.
        for (int row = isFirst ? -capRows : 0; row <= (isLast ? capRows : 0); ++row) {
            const float angle = kQuarterTurn * static_cast<float>(row) / static_cast<float>(capRows);
            const Vec2 normal(std::cos(angle), std::sin(angle));
            const auto ring = AddRing(surface, Vec3(points[i]) + axis * normal.y * points[i].w, axis, side,
                                      normal.x * points[i].w, normal, chords);
            if (!previous.empty()) Stitch(surface, previous, ring);
            previous = ring;
        }
    }
    return surface;
}

}  // namespace mibbo::bake::shapes
