#pragma once

// Glyphs as textures, rasterised on first use at the size at which they are shown. Once too many sizes
// have piled up, all is dropped between two frames: keep nothing from here beyond a frame.

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace mibbo {

class Texture;

struct AtlasGlyph {
    const Texture* page = nullptr;  ///< Null for a glyph without ink.
    Rect pixels;                    ///< From the pen, Y up.
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
};

namespace GlyphAtlas {

AtlasGlyph Find(Face face, uint32_t index, int emPixels, float growPixels);

}  // namespace GlyphAtlas

}  // namespace mibbo
