// The basic solids, each about its own origin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/model/geometry/outline.h"
#include "bake/model/geometry/surface.h"
#include "engine/core/math.h"

namespace mibbo::bake::shapes {

struct Form {
    /// To the surface, negative inside. Exact near the surface, roughly right further off.
    std::function<float(Vec3)> distance;
    Bounds bounds;
    float thinnest = 0;  ///< Half the thickness of its thinnest part, which a mesher must not miss.
    /// Triangles within an error, straight from the formula. Not every form has this.
    std::function<Surface(float error)> mesh;
    std::string fingerprint;  ///< Equal for equal forms.
};

Form Ball(Vec3 radii);
Form Box(Vec3 halfSize, float rounding);
/// Upright.
Form Drum(float radius, float halfHeight, float rounding);
/// From the origin up the Y axis.
Form Limb(float startRadius, float length, float endRadius);
/// Lying flat.
Form Torus(float radius, float thickness);
/// Standing in the XY plane, to either side of +Y.
Form Arc(float radius, float thickness, float halfDegrees);
/// Through points, each with its radius in w.
Form Tube(const std::vector<Vec4>& points);
/// Radius and height pairs turned about the Y axis. The two ends are closed towards the axis.
Form Lathe(const std::vector<Vec2>& profile, float rounding);
/// Loops in the XY plane, thickened along Z.
Form Extrusion(const std::vector<Contour>& contours, float halfDepth, float rounding);

}  // namespace mibbo::bake::shapes
