#pragma once

#include <vector>

#include "bake/model/design.h"
#include "bake/model/geometry/surface.h"
#include "engine/assets/mesh.h"

namespace mibbo::bake::shapes {

/// Shares the points of one lump among the bones that it names, by how near each bone's capsule is.
/// Points are in the model's space, and joints are indices into `Design::bones`.
class Skinner final {
public:
    /// Refuses a name that matches no bone.
    Skinner(const Design& design, const Lump& lump);

    VertexSkin SkinAt(Vec3 point) const;

    /// Adds vertices at the joints, so that they bend in a curve.
    void Loosen(Surface& surface) const;

private:
    struct Candidate {
        std::uint8_t joint;
        Vec3 start;
        Vec3 end;
        float radius;
        float side;  ///< -1 for a left bone, 1 for a right one, else 0.
    };

    std::vector<Candidate> candidates;
    Mat4 toFigure{1};
    float flex = 0;
};

}  // namespace mibbo::bake::shapes
