/*
 * Builds the two kinds of sheet. A panel is cut into a grid along the lines where its colour may
 * change, so that one test at the middle of a cell settles the colour of the whole cell. A decal
 * is a grid of columns and rows squeezed into an oval, each vertex dropped onto the ground field
 * and then raised. `Lines` and `ColorAt` must agree on where tiles and grout lie, or a cell would
 * straddle two colours.
 */
#include "bake/model/flat_meshes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace mibbo::bake::shapes {
namespace {

/// Each row of planks starts a third of a plank further on.
constexpr float kPlankStagger = 3;

/// Every place along one axis at which the colour may change, from one edge to the other.
std::vector<float> Lines(const Panel& panel, int axis) {
    const float half = panel.halfSize[axis];
    const bool staggered = panel.pattern == Panel::Pattern::Planks && axis == 0;
    // Plank ends fall on any third of a plank, depending on the row: planks 0.9 long need a cut
    // every 0.3. The step must be above zero for the loop below to end.
    const float step = panel.tileSize[axis] / (staggered ? kPlankStagger : 1);
    std::vector<float> lines{-half, half};
    for (float line = step - half; line < half; line += step) {
        lines.insert(lines.end(), {line - panel.groutWidth / 2, line + panel.groutWidth / 2});
    }
    for (const Rect& hole : panel.holes) lines.insert(lines.end(), {hole.Min()[axis], hole.Max()[axis]});
    for (float& line : lines) line = std::clamp(line, -half, half);
    std::ranges::sort(lines);
    // A cut less than 0.001 beyond the last one kept is dropped, or grout clamped to an edge and
    // holes that end on a tile line would leave slivers.
    lines.erase(std::ranges::unique(lines, [](float a, float b) { return b - a < 1e-3f; }).begin(),
                lines.end());
    return lines;
}

/// An index into the panel's colours, or -1 for grout.
int ColorAt(const Panel& panel, Vec2 point) {
    Vec2 tiles = (point + panel.halfSize) / panel.tileSize;
    const int row = static_cast<int>(tiles.y);
    const bool planks = panel.pattern == Panel::Pattern::Planks;
    if (planks) tiles.x += static_cast<float>(row) / kPlankStagger;
    for (int axis = 0; axis < 2; ++axis) {
        const float line = std::round(tiles[axis]);
        if (line > 0 && std::abs(tiles[axis] - line) * panel.tileSize[axis] < panel.groutWidth / 2) return -1;
    }
    // Planks that kept step from row to row would draw stairs across the floor.
    const int first = planks ? static_cast<int>(static_cast<unsigned>(row * row) * 2654435761u >> 24) : row;
    // With two colours, checks in row 1 start on colour 1 and in row 2 on colour 0 again. The list
    // of colours must not be empty.
    return (static_cast<int>(tiles.x) + first) % static_cast<int>(panel.colors.size());
}

/// Where the line through `point` along `out` meets the surface.
Vec3 Land(const Field& ground, Vec3 point, Vec3 out) {
    for (int step = 0; step < 12; ++step) {
        const float distance = ground.Distance(point);
        if (std::abs(distance) < 1e-5f) break;
        // Where the surface leans away from `out`, the way to it is longer than the distance. The
        // floor of 0.5 holds a step to twice the distance, even where the slope is flat or points
        // backwards.
        point -= out * distance / std::max(glm::dot(ground.Normal(point, 0.002f), out), 0.5f);
    }
    return point;
}

}  // namespace

Surface MeshPanel(const Panel& panel) {
    const std::vector<float> xs = Lines(panel, 0), ys = Lines(panel, 1);
    Surface surface;
    std::map<std::tuple<std::size_t, std::size_t, int>, std::uint32_t> corners;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const Vec2 middle = Vec2(xs[column] + xs[column + 1], ys[row] + ys[row + 1]) / 2.f;
            if (std::ranges::any_of(panel.holes, [&](const Rect& hole) { return hole.Contains(middle); }))
                continue;
            const int color = ColorAt(panel, middle);
            const auto corner = [&](std::size_t x, std::size_t y) {
                // The colour is part of the key: cells of one colour share their corners, while at
                // a border each side has its own vertex, so the colours don't blend across it.
                const auto [entry, isNew] = corners.try_emplace({x, y, color});
                if (isNew) {
                    entry->second = surface.Add({xs[x], ys[y], 0}, -kForward);
                    surface.vertices.back().color = color < 0 ? panel.groutColor : panel.colors[color];
                }
                return entry->second;
            };
            const std::array quad{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                  corner(column, row + 1)};
            surface.AddQuadFacing(quad[0], quad[1], quad[2], quad[3]);
        }
    }
    return surface;
}

Surface MeshDecal(const Decal& decal, const Field& ground, float detail) {
    const auto columns = static_cast<std::uint32_t>(std::max(4.f, std::round(10 * detail)));
    const auto rows = static_cast<std::uint32_t>(std::max(1.f, std::round(4 * detail)));
    const Vec3 right = glm::normalize(Vec3(decal.frame[0])), up = glm::normalize(Vec3(decal.frame[1]));
    const Vec3 axis = glm::cross(right, up);
    const bool facesAxis = glm::dot(ground.Normal(decal.frame[3], 0.002f), axis) > 0;
    const Vec3 out = facesAxis ? axis : -axis;
    const float halfHeight = (decal.above + decal.below) / 2;
    // The divisor is never below the puff or 1e-4, so the tilt stays moderate and a decal of no
    // size divides by no zero.
    const Vec2 slope = decal.puff / glm::max(Vec2(decal.halfWidth, halfHeight), std::max(decal.puff, 1e-4f));

    Surface surface;
    for (std::uint32_t column = 0; column <= columns; ++column) {
        // The cosine crowds the columns towards both ends, where the outline of an oval turns
        // fastest.
        const float u = -std::cos(kPi * static_cast<float>(column) / static_cast<float>(columns));
        const float inside = std::max(0.f, 1 - std::pow(std::abs(u), decal.squareness));
        const float height = decal.squareness >= 9 ? 1 : std::pow(inside, 1 / decal.squareness);
        for (std::uint32_t row = 0; row <= rows; ++row) {
            const float v = 2 * static_cast<float>(row) / static_cast<float>(rows) - 1;
            // In the middle column `y` runs from `-below` to `above`; at the ends of an oval the
            // height is 0 and the column shrinks to one point at `bend`.
            const float y = decal.bend * u * u + height * (decal.above + (v - 1) * halfHeight);
            const Vec3 foot = Land(ground, TransformPoint(decal.frame, {u * decal.halfWidth, y, 0}), out);
            const Vec3 tilt = right * u * slope.x + up * v * height * slope.y;
            surface.Add(foot + out * (decal.lift + decal.puff * inside * (1 - v * v)),
                        glm::normalize(ground.Normal(foot, 0.002f) + tilt * 2.f));
            // Mirrored on one side, so that the picture reads the same way whichever side of the
            // frame the ground faces.
            surface.vertices.back().uv = Vec2(facesAxis ? -u : u, v * height) * 0.5f + 0.5f;
            if (column == 0 || row == 0) continue;
            // `across` is the vertex one column and one row back: with 4 rows, vertex 6 pairs with
            // vertex 0. The other two corners swap with the facing to keep the winding outwards.
            const std::uint32_t here = column * (rows + 1) + row, across = here - rows - 2;
            const auto [left, under] =
                facesAxis ? std::pair(across + 1, here - 1) : std::pair(here - 1, across + 1);
            surface.indices.insert(surface.indices.end(), {here, left, across, here, across, under});
        }
    }
    return surface;
}

}  // namespace mibbo::bake::shapes
