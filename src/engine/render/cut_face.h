// The face that closes a cut, filled from the edges of its outlines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace mibbo {

/// Points of the plane, with the two axes in it that the filling is worked out along.
struct CutFaceFrame {
    Vec3 origin{0};
    Vec3 across{1, 0, 0};  ///< Of length 1, as is `up`; `across` x `up` is the way the face looks.
    Vec3 up{0, 1, 0};

    Vec2 OnPlane(Vec3 point) const {
        return {glm::dot(point - origin, across), glm::dot(point - origin, up)};
    }
};

struct FilledFace {
    /// The given points, then those where outlines cross.
    std::vector<Vec3> points;
    /// Three to a triangle, each facing along `across` x `up`.
    std::vector<std::uint32_t> indices;
};

/// `edges` run from one of `points` to another, anticlockwise round what is inside when seen from the side
/// that the face looks to. They need not be in order. A point is filled where the edges wind round it more
/// times anticlockwise than clockwise. Chains of edges that do not close are left out.
FilledFace FillCutFace(std::vector<Vec3> points, std::span<const std::array<std::uint32_t, 2>> edges,
                       const CutFaceFrame& frame);

}  // namespace mibbo
