#include "engine/navigation/walkable_polygons.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <array>
#include <stdexcept>

namespace mibbo {
namespace {

constexpr int kCells = WalkableMesh::kTileCells;
constexpr float kCellSize = WalkableMesh::kCellSize;
constexpr float kCellHeight = WalkableMesh::kCellHeight;
constexpr float kEdgeErrorCells = 0.9f;
constexpr int kMostPolygonsInTile = 1024;
constexpr int kLongestPath = 256;
constexpr int kSearchNodes = 2048;
/// How far a point that is meant to be on the mesh may be from it.
constexpr float kTolerance = 0.5f;

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("a walkable mesh is too intricate to be built");
}

std::vector<std::uint8_t> AreasWithout(const WalkableTile& tile, std::span<const Footprint> obstacles,
                                       float walkerRadius) {
    std::vector<std::uint8_t> areas = tile.areas;
    const Vec2 corner{tile.bounds.min.x, tile.bounds.min.z};
    for (const Footprint& obstacle : obstacles) {
        const Rect extent = obstacle.outline.Extent();
        const IVec2 first = glm::max(IVec2((extent.Min() - walkerRadius - corner) / kCellSize), 0);
        const IVec2 last = glm::min(IVec2((extent.Max() + walkerRadius - corner) / kCellSize), kCells - 1);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const int cell = z * kCells + x;
                const float floor = tile.bounds.min.y + static_cast<float>(tile.heights[cell]) * kCellHeight;
                const bool inTheWay = obstacle.top >= floor - kCellHeight &&
                                      obstacle.bottom < floor + WalkableMesh::kWalkerHeight;
                const Vec2 middle = corner + (Vec2(x, z) + 0.5f) * kCellSize;
                if (inTheWay && obstacle.outline.DistanceTo(middle) <= walkerRadius) {
                    areas[cell] = DT_TILECACHE_NULL_AREA;
                }
            }
        }
    }
    return areas;
}

/// The polygons of one tile, which Detour hands out as C structures.
class TilePolygons final {
public:
    TilePolygons() = default;
    TilePolygons(const TilePolygons&) = delete;
    TilePolygons& operator=(const TilePolygons&) = delete;
    ~TilePolygons() {
        dtFreeTileCacheContourSet(&allocator, contours);
        dtFreeTileCachePolyMesh(&allocator, polygons);
    }

    dtTileCachePolyMesh& Trace(const WalkableTile& tile, std::vector<std::uint8_t> areas) {
        std::vector<std::uint8_t> heights = tile.heights;
        std::vector<std::uint8_t> links = tile.links;
        std::vector<std::uint8_t> regions(areas.size());
        dtTileCacheLayerHeader header{};
        header.width = header.height = kCells;
        dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), links.data(), regions.data()};

        const int stepCells = static_cast<int>(WalkableMesh::kStepHeight / kCellHeight);
        Check(dtBuildTileCacheRegions(&allocator, layer, stepCells));
        Check(dtBuildTileCacheContours(&allocator, layer, stepCells, kEdgeErrorCells, *contours));
        Check(dtBuildTileCachePolyMesh(&allocator, *contours, *polygons));
        return *polygons;
    }

private:
    dtTileCacheAlloc allocator;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator);
    dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&allocator);
};

void AddTile(dtNavMesh& mesh, const WalkableTile& tile, dtTileCachePolyMesh& polygons) {
    if (polygons.npolys == 0) return;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // A filter passes no polygon without a flag.

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = WalkableMesh::kWalkerHeight;
    params.walkableClimb = WalkableMesh::kStepHeight;
    params.tileX = tile.column;
    params.tileY = tile.row;
    params.tileLayer = tile.storey;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    std::copy_n(&tile.bounds.min.x, 3, params.bmin);
    std::copy_n(&tile.bounds.max.x, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) Check(DT_FAILURE);
    const dtStatus status = mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) dtFree(data);
    Check(status);
}

}  // namespace

struct WalkablePolygons::Detour {
    struct Spot {
        dtPolyRef polygon = 0;  ///< 0 when nothing is near.
        Vec3 point;
    };

    Spot Locate(Vec3 point, float reach) const {
        Spot spot;
        const Vec3 halfExtents{reach};
        query.findNearestPoly(&point.x, &halfExtents.x, &filter, &spot.polygon, &spot.point.x);
        return spot;
    }

    Vec3 ClosestOn(dtPolyRef polygon, Vec3 point) const {
        Vec3 closest = point;
        query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        return closest;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

WalkablePolygons::WalkablePolygons(const WalkableMesh& mesh, std::span<const Footprint> obstacles)
    : detour(std::make_unique<Detour>()) {
    dtNavMeshParams params{};
    std::copy_n(&mesh.origin.x, 3, params.orig);
    params.tileWidth = params.tileHeight = kCells * kCellSize;
    params.maxTiles = std::max(static_cast<int>(mesh.tiles.size()), 1);
    params.maxPolys = kMostPolygonsInTile;
    Check(detour->mesh.init(&params));
    for (const WalkableTile& tile : mesh.tiles) {
        TilePolygons polygons;
        AddTile(detour->mesh, tile, polygons.Trace(tile, AreasWithout(tile, obstacles, mesh.walkerRadius)));
    }
    Check(detour->query.init(&detour->mesh, kSearchNodes));
}

WalkablePolygons::~WalkablePolygons() = default;

std::optional<Vec3> WalkablePolygons::Nearest(Vec3 point, float maxDistance) const {
    const Detour::Spot spot = detour->Locate(point, maxDistance);
    if (!spot.polygon || glm::distance(spot.point, point) > maxDistance) return std::nullopt;
    return spot.point;
}

std::vector<Vec3> WalkablePolygons::FindPath(Vec3 from, Vec3 to) const {
    const Detour::Spot start = detour->Locate(from, kTolerance);
    const Detour::Spot goal = detour->Locate(to, kTolerance);
    if (!start.polygon || !goal.polygon) return {};

    std::array<dtPolyRef, kLongestPath> corridor{};
    int polygonCount = 0;
    detour->query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &detour->filter,
                           corridor.data(), &polygonCount, kLongestPath);
    if (polygonCount == 0) return {};

    const Vec3 end = detour->ClosestOn(corridor[polygonCount - 1], goal.point);
    std::array<Vec3, kLongestPath> corners;
    int cornerCount = 0;
    detour->query.findStraightPath(&start.point.x, &end.x, corridor.data(), polygonCount, &corners[0].x,
                                   nullptr, nullptr, &cornerCount, kLongestPath);
    if (cornerCount < 2) return {end};
    return {corners.begin() + 1, corners.begin() + cornerCount};
}

Vec3 WalkablePolygons::Slide(Vec3 from, Vec3 step) const {
    const Detour::Spot start = detour->Locate(from, kTolerance);
    if (!start.polygon) return from;

    const Vec3 wanted = start.point + step;
    Vec3 reached = start.point;
    std::array<dtPolyRef, 32> visited{start.polygon};
    int visitedCount = 0;
    detour->query.moveAlongSurface(start.polygon, &start.point.x, &wanted.x, &detour->filter, &reached.x,
                                   visited.data(), &visitedCount, static_cast<int>(visited.size()));
    return detour->ClosestOn(visited[std::max(visitedCount - 1, 0)], reached);
}

}  // namespace mibbo
