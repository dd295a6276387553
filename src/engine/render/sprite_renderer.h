#pragma once

#include "engine/render/renderer.h"

namespace mibbo {

/// Shows its material's picture, unlit, in the object's XY plane with the pivot at its origin.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    /// Where the picture lies in that plane.
    Rect LocalRect() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// In units; zero is the picture's own size. A picture's border keeps its thickness.
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;
    Masking masking = Masking::None;
};

/// Marks the area, in the shape of a picture, to which sprites and lines with a `masking` refer.
/// All masks that a camera sees add up to one area.
class SpriteMask final : public Drawable {
public:
    static void Describe(Fields<SpriteMask>& fields);

    void Submit(DrawList& list) override;

    Asset<Picture> picture;
    float alphaCutoff = 0.5f;
};

}  // namespace mibbo
