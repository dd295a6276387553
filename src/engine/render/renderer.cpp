/*
 * Describes the fields that renderers share, and picks from a material the batch settings for
 * unlit triangles, with a null texture when it has no picture.
 */
#include "engine/render/renderer.h"

namespace mibbo {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Inline(&Renderer::material);
    fields("order", &Renderer::order);
}

Batch Renderer::FlatBatch() const {
    return {.texture = material.picture ? material.picture->texture.get() : nullptr,
            .blend = material.blend,
            .depthTest = material.depthTest};
}

}  // namespace mibbo
