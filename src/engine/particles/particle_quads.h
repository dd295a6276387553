#pragma once

#include "engine/particles/particle_cloud.h"
#include "engine/render/draw_list.h"

namespace mibbo {

/// Adds a cloud's particles to the list's current group, youngest on top. `cloudToView` leads to the
/// space that the list's view draws. `batch` gives all but the texture and the blend.
void AddParticleQuads(DrawList& list, Batch batch, const ParticleCloud& cloud, const Mat4& cloudToView,
                      Color tint);

}  // namespace mibbo
