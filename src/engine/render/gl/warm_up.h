#pragma once

#include "engine/render/gl/painter.h"

namespace mibbo::gl {

/// Draws a triangle in each of the ways that rooms and the interface usually need.
void WarmUp(Painter& painter, bool multisampled);

}  // namespace mibbo::gl
