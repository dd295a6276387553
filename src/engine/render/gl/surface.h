#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/name.h"

namespace mibbo::gl {

/// Something to draw into. All are drawn upside down, so that their first row is the top one, as in
/// every texture and bitmap.
class Surface final {
public:
    Surface() = default;
    /// With colour, depth and stencil of its own; without `depth`, colour and stencil only. Unless
    /// multisampled, its colour can also be drawn as a texture.
    Surface(int width, int height, bool multisampled, bool depth = true);
    /// With this texture as its colour, and neither depth nor stencil.
    Surface(const Name& texture, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Is(int otherWidth, int otherHeight, bool otherMultisampled, bool otherDepth) const {
        return width == otherWidth && height == otherHeight && multisampled == otherMultisampled &&
               depth == otherDepth;
    }

    void Bind() const;
    /// `other` has the same size and is not multisampled.
    void CopyTo(const Surface& other) const;
    /// The texture that holds the colour: none when multisampled.
    unsigned ColorTexture() const { return colorTexture; }
    /// The colours as they are stored: premultiplied.
    Bitmap Read() const;

private:
    void CheckComplete() const;

    int width = 0;
    int height = 0;
    bool multisampled = false;
    bool depth = false;
    Name color;
    unsigned colorTexture = 0;
    Name depthStencil;
    Name framebuffer;
};

}  // namespace mibbo::gl
