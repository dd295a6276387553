/*
 * Rasterizes a floor plan with Recast, tile by tile, into layers of cells that a walker can stand
 * on. FindWalkableCells sets the origin and the number of tiles, and AddTile takes one tile
 * through the whole chain: solid spans, filters, open space, obstacles, erosion and storeys. Each
 * step works on what the one before it left, so their order decides the result. Recast calls that
 * report failure go through Check, which ends the bake with an exception.
 */
#include "bake/navigation/walkable_cells.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibbo::bake {
namespace {

constexpr int kCells = WalkableMesh::kTileCells;
constexpr float kCellSize = WalkableMesh::kCellSize;
constexpr float kCellHeight = WalkableMesh::kCellHeight;
constexpr int kHeadroomCells = static_cast<int>(WalkableMesh::kWalkerHeight / kCellHeight);
constexpr int kStepCells = static_cast<int>(WalkableMesh::kStepHeight / kCellHeight);
constexpr float kSteepestNormalY = 0.7f;
// By the same measure, anything under about 5.7 degrees counts as level.
constexpr float kLevelNormalY = 0.995f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the floor is too large or too intricate");
}

/// Polygons never span two areas and know heights only at their corners, so each level gets an area
/// of its own, and slopes another.
unsigned char AreaOf(bool level, float height) {
    // Level areas run from 1 to 62, which keeps them apart from RC_NULL_AREA (0) and from the
    // slopes' RC_WALKABLE_AREA (63). A floor at height 1.5 gives 15 and so area 16. Numbers repeat
    // every 6.2 units of height, and a negative height wraps as unsigned but still lands in the
    // range.
    constexpr unsigned kLevels = RC_WALKABLE_AREA - 1;
    if (!level) return RC_WALKABLE_AREA;
    return static_cast<unsigned char>(1 + static_cast<unsigned>(std::lround(height * 10)) % kLevels);
}

Vec2 MiddleOfCell(const float* corner, int x, int z) {
    // The corner is that of the field, border included, and the half moves the point from the
    // cell's corner to its middle.
    return Vec2{corner[0], corner[2]} + (Vec2(x, z) + 0.5f) * kCellSize;
}

void AddFloors(rcContext& context, const FloorPlan& plan, rcHeightfield& field) {
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const Vec2 middle = MiddleOfCell(field.bmin, x, z);
            for (const Floor& floor : plan.floors) {
                if (!floor.outline.Contains(middle)) continue;
                const float height = floor.HeightAt(middle);
                // The origin lies at least one unit below the lowest floor, which keeps `top - 1`
                // from wrapping below zero.
                const auto top =
                    static_cast<unsigned short>(std::lround((height - field.bmin[1]) / kCellHeight));
                // A floor is a span one cell thick. The last argument is Recast's merge threshold:
                // where spans overlap and their tops are at most one cell apart, the merged span
                // takes the greater area number.
                Check(rcAddSpan(&context, field, x, z, top - 1, top, AreaOf(floor.slope == Vec2{0}, height),
                                1));
            }
        }
    }
}

void AddTriangles(rcContext& context, const FloorPlan& plan, rcHeightfield& field) {
    // Recast rounds heights up; lowering by half a cell makes that rounding to the nearest.
    const Vec3 lowering = kUp * (kCellHeight / 2);
    for (std::size_t first = 0; first < plan.triangleCorners.size(); first += 3) {
        const Vec3 a = plan.triangleCorners[first] - lowering;
        const Vec3 b = plan.triangleCorners[first + 1] - lowering;
        const Vec3 c = plan.triangleCorners[first + 2] - lowering;
        const float normalY = glm::normalize(glm::cross(b - a, c - a)).y;
        // Steep and downward-facing triangles still go in, with the null area, so that they block
        // the way and take up headroom. Adding the lowering back gives a level triangle the same
        // area as a plan floor at that height; only its first corner is asked.
        const unsigned char area =
            normalY > kSteepestNormalY ? AreaOf(normalY > kLevelNormalY, a.y + lowering.y) : RC_NULL_AREA;
        Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, kStepCells));
    }
}

void CutOutObstacles(const FloorPlan& plan, rcCompactHeightfield& field) {
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const Vec2 middle = MiddleOfCell(field.bmin, x, z);
            const auto covers = [middle](const Outline& obstacle) { return obstacle.Contains(middle); };
            if (std::ranges::none_of(plan.obstacles, covers)) continue;
            const rcCompactCell& cell = field.cells[z * field.width + x];
            // The spans of one column lie side by side from `cell.index`, so this closes the
            // column at all its heights.
            std::fill_n(field.areas + cell.index, cell.count, RC_NULL_AREA);
        }
    }
}

void AddTile(const FloorPlan& plan, int column, int row, float top, WalkableMesh& mesh) {
    const int radiusCells = static_cast<int>(std::lround(plan.walkerRadius / kCellSize));
    // The border shows the tile its neighbours' ground. Without it, erosion would treat the tile's
    // edge as the end of the floor and leave a gap along each seam.
    const int border = radiusCells + 3;
    const int side = kCells + 2 * border;
    const Vec3 min = mesh.origin + Vec3(column * kCells - border, 0, row * kCells - border) * kCellSize;
    Vec3 max = min + Vec3(side, 0, side) * kCellSize;
    max.y = top;

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, side, side, &min.x, &max.x, kCellSize, kCellHeight));
    AddFloors(context, plan, *solid);
    AddTriangles(context, plan, *solid);
    // The first filter makes low obstacles walkable when they can be stepped onto from walkable
    // ground. The second then drops spans without headroom, including those that the first has
    // just let in.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *solid, *open));
    // Obstacles must be cut out before the erosion, so that the walker's radius is kept clear
    // around them as well as along the floor's edge.
    CutOutObstacles(plan, *open);
    Check(rcErodeWalkableArea(&context, radiusCells, *open));

    const Owned<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // Cells that lie above one another go to different layers. Recast trims the border here, so a
    // layer is kCells on each side, and that is the count copied below.
    Check(rcBuildHeightfieldLayers(&context, *open, border, kHeadroomCells, *storeys));
    for (int storey = 0; storey < storeys->nlayers; ++storey) {
        const rcHeightfieldLayer& layer = storeys->layers[storey];
        const Bounds bounds{{layer.bmin[0], layer.bmin[1], layer.bmin[2]},
                            {layer.bmax[0], layer.bmax[1], layer.bmax[2]}};
        const auto cells = [](const unsigned char* first) {
            // The layer's arrays are freed along with `storeys`, so the tile needs copies of its
            // own.
            return std::vector(first, first + kCells * kCells);
        };
        mesh.tiles.push_back(
            {column, row, storey, bounds, cells(layer.heights), cells(layer.areas), cells(layer.cons)});
    }
}

}  // namespace

std::shared_ptr<WalkableMesh> FindWalkableCells(const FloorPlan& plan) {
    auto mesh = std::make_shared<WalkableMesh>();
    const Bounds extent = plan.Extent();
    // A plan without floors and triangles gives a mesh without tiles, which BakeWalkable turns
    // into a refusal.
    if (extent.IsEmpty()) return mesh;

    // Starting from whole numbers, floors and edges at round figures come out exactly.
    mesh->origin = glm::floor(extent.min) - kUp;
    mesh->walkerRadius = plan.walkerRadius;
    // Rounding up gives a partly filled tile to whatever is left over at the far edges.
    const Vec3 tiles = glm::ceil((extent.max - mesh->origin) / (kCells * kCellSize));
    for (int row = 0; row < static_cast<int>(tiles.z); ++row) {
        for (int column = 0; column < static_cast<int>(tiles.x); ++column) {
            AddTile(plan, column, row, extent.max.y + 1, *mesh);
        }
    }
    return mesh;
}

}  // namespace mibbo::bake
