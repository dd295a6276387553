#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace mibbo {

/// A drawable with a shape in the world and a material: a mesh, a sprite or a line.
class Renderer : public Drawable {
public:
    /// The material's fields are described as the renderer's own.
    static void Describe(Fields<Renderer>& fields);

    /// A box around what it shows now; empty when that is nothing.
    virtual Bounds WorldBounds() const = 0;

    Material material;
    int order = 0;  ///< Within a queue, higher orders are drawn later.

protected:
    int QueueOr(int fallback) const { return material.queue >= 0 ? material.queue : fallback; }
    /// The settings for unlit triangles with this material.
    Batch FlatBatch() const;
};

}  // namespace mibbo
