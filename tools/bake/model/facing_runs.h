#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace mibbo::bake::shapes {

/// Reorders the triangles of `indices` (three to a triangle, into `positions`) so that each run of
/// `kTrianglesPerBox` lies close together and faces much the same way, and runs that face alike follow
/// each other. A view leaves out a run only when the whole of it is out of sight or turned away: runs
/// that mix the front of a thing with its back would hand the rasteriser triangles that it can only throw
/// away, and runs left out here and there would split the drawing into many calls. Each run is then ordered
/// for the vertex cache, as is a mesh too small to make more than one.
void OrderInFacingRuns(std::span<std::uint32_t> indices, std::span<const Vec3> positions);

}  // namespace mibbo::bake::shapes
