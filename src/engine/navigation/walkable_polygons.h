#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/flat/outline.h"

namespace mibbo {

/// An upright prism that nobody may walk through.
struct Footprint {
    Outline outline;  ///< Across X and Z.
    float bottom = 0;
    float top = 0;
};

/// A walkable mesh less its obstacles, ready to be asked.
class WalkablePolygons final {
public:
    WalkablePolygons(const WalkableMesh& mesh, std::span<const Footprint> obstacles);
    ~WalkablePolygons();

    std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
    /// Both ends should lie on the mesh. The corners after `from`, up to `to` or as near as can be reached.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    /// Where a short step from a point on the mesh ends, sliding along any edge that it meets.
    Vec3 Slide(Vec3 from, Vec3 step) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour;
};

}  // namespace mibbo
