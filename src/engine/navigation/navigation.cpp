/*
 * Answers walking queries from polygons that are built on demand out of the walkable mesh and the
 * obstacles' footprints. Components only join or leave two running sets; nothing is rebuilt until
 * a query calls CurrentPolygons, which compares the present mesh and footprints with those last
 * built from. Every query goes through it, so each sees changes made earlier in the same frame,
 * and Revision lets callers notice them.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/physics/shown_bounds.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

/// A prop that only wobbles is not worth new polygons.
constexpr float kIgnoredShift = 0.15f;

RunningSet<WalkableArea> areas;
RunningSet<WalkObstacle> obstacles;

struct Built {
    Asset<WalkableMesh> mesh;
    std::vector<Footprint> footprints;
    std::unique_ptr<WalkablePolygons> polygons;
};
Built built;
std::uint32_t revision = 0;

// `revision` is left alone, so numbers handed out before are not used again for other polygons.
const FrameHook kShutdown{Phase::Shutdown, [] { built = {}; }};

bool AboutEqual(const Footprint& a, const Footprint& b) {
    const auto near = [](auto one, auto other) { return glm::distance(one, other) < kIgnoredShift; };
    return near(a.bottom, b.bottom) && near(a.outline.radius, b.outline.radius) &&
           std::ranges::equal(a.outline.points, b.outline.points, near);
}

// Null without an area. The pointer holds only until a later call rebuilds, so callers fetch it
// anew.
const WalkablePolygons* CurrentPolygons() {
    const Asset<WalkableMesh> mesh = areas.Members().empty() ? nullptr : areas.Members().back()->mesh;
    std::vector<Footprint> footprints;
    for (const WalkObstacle* obstacle : obstacles.Members()) footprints.push_back(obstacle->WorldFootprint());

    // The comparison is with the footprints built from, not those of the last call, so slow drift
    // adds up: two moves of 0.1 make 0.2, which passes 0.15 and rebuilds.
    if (mesh != built.mesh || !std::ranges::equal(footprints, built.footprints, AboutEqual)) {
        ++revision;
        // This also drops the old polygons, so without a mesh the result is null. The local
        // footprints are moved from here, hence `built.footprints` below.
        built = {mesh, std::move(footprints)};
        if (mesh) built.polygons = std::make_unique<WalkablePolygons>(*mesh, built.footprints);
    }
    return built.polygons.get();
}

}  // namespace

void WalkableArea::Describe(Fields<WalkableArea>& fields) {
    fields("mesh", &WalkableArea::mesh).Required();
}

void WalkableArea::OnEnable() {
    areas.Add(this);
}

void WalkableArea::OnDisable() {
    areas.Remove(this);
}

void WalkObstacle::Describe(Fields<WalkObstacle>& fields) {
    fields("center", &WalkObstacle::center);
    fields("size", &WalkObstacle::size);
    fields("round", &WalkObstacle::round);
}

void WalkObstacle::OnCreate() {
    // Only a size of exactly zero is fitted; one with any side set is kept, along with `center`.
    // With no meshes shown, the size stays zero.
    if (size != Vec3{0}) return;
    const Bounds shown = ShownBounds(Object());
    if (shown.IsEmpty()) return;
    center = shown.Center();
    size = shown.Size();
}

void WalkObstacle::OnEnable() {
    obstacles.Add(this);
}

void WalkObstacle::OnDisable() {
    obstacles.Remove(this);
}

Footprint WalkObstacle::WorldFootprint() const {
    const Mat4& toWorld = Object().WorldMatrix();
    const Vec3 middle = TransformPoint(toWorld, center);
    const Vec2 spot{middle.x, middle.z};
    // The matrix columns carry the object's scale as well as its turn: a size.x of 2 at scale 3,
    // unturned, gives {3, 0}, half the width in the world. The second part of these vectors is
    // world z.
    const Vec2 across = Vec2{toWorld[0].x, toWorld[0].z} * size.x / 2.f;
    const Vec2 along = Vec2{toWorld[2].x, toWorld[2].z} * size.z / 2.f;
    const float halfHeight = glm::length(Vec3(toWorld[1])) * size.y / 2;
    return {round ? Outline::Circle(spot, std::max(glm::length(across), glm::length(along)))
                  : Outline{{spot - across - along, spot + across - along, spot + across + along,
                             spot - across + along}},
            middle.y - halfHeight, middle.y + halfHeight};
}

std::optional<Vec3> Navigation::Sample(Vec3 point, float maxDistance) {
    const WalkablePolygons* polygons = CurrentPolygons();
    return polygons ? polygons->Nearest(point, maxDistance) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    const WalkablePolygons* polygons = CurrentPolygons();
    return polygons ? polygons->FindPath(from, to) : std::vector<Vec3>{};
}

Vec3 Navigation::Slide(Vec3 from, Vec3 step) {
    const WalkablePolygons* polygons = CurrentPolygons();
    // With nothing walkable the step is refused, not taken freely.
    return polygons ? polygons->Slide(from, step) : from;
}

std::uint32_t Navigation::Revision() {
    // Brings the polygons up to date first, or a change since the last query would go unreported.
    CurrentPolygons();
    return revision;
}

MIBBO_REGISTER(WalkableArea);
MIBBO_REGISTER(WalkObstacle);

}  // namespace mibbo
