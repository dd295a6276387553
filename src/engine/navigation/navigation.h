// Where figures may walk: the floor of the enabled `WalkableArea`, less the enabled `WalkObstacle`s as they
// stand now. Without an area nothing is walkable.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/walkable_polygons.h"
#include "engine/scene/component.h"

namespace mibbo {

/// Lays a walkable mesh in the world, at the coordinates of its source whatever the object's pose.
/// Of several, the one enabled last counts.
class WalkableArea final : public Component {
public:
    static void Describe(Fields<WalkableArea>& fields);

    Asset<WalkableMesh> mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps walkers out of a box, or of the cylinder inside it. It turns only about Y.
/// Moving one remakes the walkable polygons, so it suits furniture rather than things in constant motion.
class WalkObstacle final : public Component {
public:
    static void Describe(Fields<WalkObstacle>& fields);

    Footprint WorldFootprint() const;

    Vec3 center{0};
    /// Left at zero, it and `center` are set at creation to fit the meshes at and below the object.
    Vec3 size{0};
    bool round = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

namespace Navigation {

/// The nearest walkable point, if there is one within that distance.
std::optional<Vec3> Sample(Vec3 point, float maxDistance);
/// Both ends should be walkable. The corners after `from`, up to `to` or as near to it as can be reached.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
/// Where a short step from a walkable point ends, sliding along any edge that it meets.
Vec3 Slide(Vec3 from, Vec3 step);
/// Differs from an earlier answer if what is walkable has changed since.
std::uint32_t Revision();

}  // namespace Navigation

}  // namespace mibbo
