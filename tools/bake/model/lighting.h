#pragma once

#include <vector>

#include "bake/model/design.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

/// How the lumps of one model hide and shade each other, read from their distance fields.
/// Surfaces are in the model's space. Thread-safe; the design must outlive it.
class Lighting final {
public:
    /// `extents` holds the bounds of each lump's triangles.
    Lighting(const Design& design, const std::vector<Bounds>& extents);

    /// Drops the triangles that lie inside a lump of the same node. `isStill` says which lumps keep
    /// their shape.
    void DropBuried(Surface& surface, const Lump& lump,
                    const std::function<bool(const Lump&)>& isStill) const;

    /// Bakes occlusion and sun shadow, and adds vertices where these change too fast for the old ones.
    void Shade(Surface& surface, const Lump& lump) const;

private:
    struct Solid {
        const Lump* lump;
        Mat4 toLump;
        float scale;
        Bounds bounds;

        float Distance(Vec3 point) const;
    };

    bool Shades(const Lump& caster, const Lump& receiver) const;
    float Openness(Vec3 point, Vec3 normal, float slack, const std::vector<const Solid*>& near) const;
    float Sunlight(Vec3 point, Vec3 normal, float slack, float blur,
                   const std::vector<const Solid*>& near) const;

    const Design& design;
    std::vector<Solid> solids;
    float occlusionReach = 0;
    float shadowReach = 0;
};

}  // namespace mibbo::bake::shapes
