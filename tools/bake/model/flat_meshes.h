// The lumps that are sheets rather than solids, in the lump's own space.
#pragma once

#include "bake/model/design.h"
#include "bake/model/geometry/surface.h"

namespace mibbo::bake::shapes {

/// Coloured by its pattern.
Surface MeshPanel(const Panel& panel);

/// With picture coordinates. The vertices and triangles depend on `detail` alone, so that two states
/// of a decal can be blended.
Surface MeshDecal(const Decal& decal, const Field& ground, float detail);

}  // namespace mibbo::bake::shapes
