#pragma once

#include "bake/picture/drawing.h"
#include "engine/render/bitmap.h"

namespace mibbo::bake {

/// Transparent texels near an edge take its colour, so that filtering draws no dark fringe.
Bitmap Rasterize(const Drawing& drawing, Content& content);

}  // namespace mibbo::bake
