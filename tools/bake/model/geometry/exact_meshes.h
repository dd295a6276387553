// Triangles for the forms that need no search: quick to make, few, and with exact normals.
// `error` is the furthest that a triangle may lie from the true surface.
#pragma once

#include <vector>

#include "bake/model/geometry/outline.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

/// In radius and height.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// The profile of a cross-section that is symmetric about the axis.
std::vector<ProfilePoint> RightHalfOf(const Contour& section);

Surface MeshBall(Vec3 radii, float error);
Surface MeshBox(Vec3 halfSize, float rounding, float error);
/// The profile may be dense: only the points that matter are used.
Surface MeshRevolution(const std::vector<ProfilePoint>& profile, float error);
Surface MeshTube(const std::vector<Vec4>& points, float error);

}  // namespace mibbo::bake::shapes
