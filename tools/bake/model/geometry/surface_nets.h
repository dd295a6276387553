#pragma once

#include "bake/model/geometry/field.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

/// A dense mesh of a field's surface, with one vertex in each cube of side `cell` that the surface
/// passes through. The work grows with the area, not the volume. Normals are left unset.
Surface SurfaceNet(const Field& field, float cell);

/// Sets the normals so that, blended across the triangles, they match the field's best. The field's
/// own normal at each vertex would let a rounded edge bend the light over a whole flat face.
void FitNormals(Surface& surface, const Field& field, float step);

}  // namespace mibbo::bake::shapes
