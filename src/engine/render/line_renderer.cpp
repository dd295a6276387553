/*
 * Turns a line's points into one flat ribbon of triangles, rebuilt for each view it is submitted
 * to. The points are brought into world space, near duplicates are merged, and each one left
 * becomes a station with its own width, colour and share of the length. Strips then join
 * neighbouring stations, and fans fill the bends and round the ends.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {

/// The line where it passes one of its points.
struct Station {
    Vec3 position;
    float halfWidth;
    float share;  ///< Of the whole length.
    Pixel color;
};

/// Straight strips, and fans that round them off.
class Ribbon final {
public:
    explicit Ribbon(const Picture* picture) : picture(picture) {}

    // `side` has unit length, so the stations' half widths alone set the thickness. The edge
    // towards `side` takes 1 across the picture and the other 0; fans must start from the same
    // values to meet the strip without a seam.
    void AddStrip(const Station& from, const Station& to, Vec3 side) {
        const std::uint32_t first = Add(from, side, 1);
        Add(to, side, 1);
        Add(to, -side, 0);
        Add(from, -side, 0);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Turns `spoke` about `axis`, while the picture is crossed from `across.x` to `across.y`.
    void AddFan(const Station& at, Vec3 spoke, Vec3 axis, float degrees, int between, Vec2 across) {
        const std::uint32_t hub = Add(at, Vec3{0}, 0.5f);
        Add(at, spoke, across.x);
        // Makes `between + 1` triangles: 180 degrees with 2 between gives three of 60. Each uses
        // the rim vertex added just before it, the first one the spoke, so nothing else may be
        // added in between.
        for (int i = 1; i <= between + 1; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(between + 1);
            const std::uint32_t rim =
                Add(at, AngleAxis(degrees * t, axis) * spoke, Lerp(across.x, across.y, t));
            indices.insert(indices.end(), {hub, rim - 1, rim});
        }
    }

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    std::uint32_t Add(const Station& at, Vec3 direction, float across) {
        vertices.push_back({at.position + direction * at.halfWidth,
                            picture ? picture->UvAt({at.share, across}) : Vec2{0}, at.color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    const Picture* picture;
};

std::vector<Station> StationsOf(const LineRenderer& line, std::vector<Vec3> points) {
    // Points closer than this would give a segment no reliable direction. Merging them also keeps
    // the total length above zero whenever two stations remain.
    const auto repeated =
        std::ranges::unique(points, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; });
    points.erase(repeated.begin(), repeated.end());
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    std::vector<Station> stations;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first share is set outright, since a lone station would otherwise divide zero by
        // zero.
        const float share = i == 0 ? 0 : distances[i] / distances.back();
        const Color color = Lerp(line.startColor, line.endColor, share) * line.material.Shown();
        stations.push_back(
            {points[i], Lerp(line.startWidth, line.endWidth, share) / 2, share, ToPixel(color)});
    }
    return stations;
}

}  // namespace

MIBBO_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields("points", &LineRenderer::points);
    fields("worldSpace", &LineRenderer::worldSpace);
    fields("startWidth", &LineRenderer::startWidth);
    fields("endWidth", &LineRenderer::endWidth);
    fields("startColor", &LineRenderer::startColor);
    fields("endColor", &LineRenderer::endColor);
    fields("cornerVertices", &LineRenderer::cornerVertices);
    fields("capVertices", &LineRenderer::capVertices);
    fields("alignment", &LineRenderer::alignment);
    fields("masking", &LineRenderer::masking);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : WorldPoints()) {
        // Widths in between are interpolated, so no station is wider than the greater of the two.
        bounds.Include(Bounds::FromCenter(point, Vec3{std::max(startWidth, endWidth)}));
    }
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    // Counts the points before merging. At least one station is then left, which the caps below
    // rely on.
    if (points.size() < 2 || !list.GetView().Sees(bounds)) return;
    const Quat facing = alignment == Alignment::Local
                            ? Object().Rotation()
                            : LookRotation(list.GetView().forward, list.GetView().up);
    const Vec3 axis = facing * kForward;
    const std::vector<Station> stations = StationsOf(*this, WorldPoints());

    Ribbon ribbon(material.picture.Get());
    // Stands in until a strip sets it. If all points merged into one, the two caps start from here
    // and its opposite, and together make a full disc.
    Vec3 side = facing * kUp;
    Vec3 firstSide = side;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station& from = stations[i - 1];
        const Vec3 nextSide = Normalized(glm::cross(axis, stations[i].position - from.position));
        // A segment running straight along the axis is seen end on and has no side to widen
        // towards, so it is left out and the last side is kept.
        if (nextSide == Vec3{0}) continue;
        if (ribbon.vertices.empty()) {
            firstSide = nextSide;
        } else {
            // Only the outside of a bend is open, and a slight one needs few vertices.
            const float turn = SignedAngle(side, nextSide, axis);
            // One vertex for each full 12 degrees, up to the limit: a turn of 90 allows 7, so a
            // limit of 4 gives five triangles of 18 degrees, while a turn of 10 gets a single
            // triangle.
            const int between = std::min(cornerVertices, static_cast<int>(std::abs(turn) / 12));
            // A positive turn bends towards `side`, which opens the gap on the opposite edge,
            // where the picture is at 0.
            ribbon.AddFan(from, turn > 0 ? -side : side, axis, turn, between, Vec2{turn > 0 ? 0.f : 1.f});
        }
        side = nextSide;
        ribbon.AddStrip(from, stations[i], side);
    }
    // Half circles about the axis: the first swings backwards from the starting side, the last
    // forwards from the opposite one, so both bulge away from the line.
    if (capVertices > 0) {
        ribbon.AddFan(stations.front(), firstSide, axis, 180, capVertices, {1, 0});
        ribbon.AddFan(stations.back(), -side, axis, 180, capVertices, {0, 1});
    }

    Batch batch = FlatBatch();
    batch.spriteMasking = masking;
    // The whole line is queued at one position, the centre of its bounds, however long it is.
    list.Begin(QueueOr(kTransparentQueue), order, bounds.Center());
    list.Add(batch, ribbon.vertices, ribbon.indices);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> result = points;
    if (!worldSpace) {
        // Only the points go through the object's matrix. The widths do not, so scaling the object
        // lengthens the line without thickening it.
        for (Vec3& point : result) point = TransformPoint(Object().WorldMatrix(), point);
    }
    return result;
}

}  // namespace mibbo
