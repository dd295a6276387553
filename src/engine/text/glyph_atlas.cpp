/*
 * Finds a glyph's place in a page texture, and draws it there on first use. Find looks it up by
 * face, index, size and rounded growth; on a miss, Store copies the bitmap from Fonts::Rasterise
 * into a box that Reserve cuts from the last page. Boxes stand side by side on shelves, each as
 * high as its tallest box. The frame hooks drop glyphs and pages together, because the glyphs
 * point into the pages.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/frame.h"
#include "engine/render/texture.h"

namespace mibbo {
namespace {

constexpr int kPageSide = 1024;
// Checked at the end of a frame, so a single frame may use more.
constexpr size_t kMostPagesKept = 6;
/// Clear texels around each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kMargin = 1;
// Growth is rounded to quarter pixels, so that nearly equal outlines share a glyph: 1.3 becomes 5
// steps, or 1.25.
constexpr float kGrowStepsPerPixel = 4;

struct Atlas {
    std::map<std::tuple<Face, uint32_t, int, int>, AtlasGlyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    IVec2 cursor{0};
    int shelfHeight = 0;

    /// The top left of a free box on the last page.
    IVec2 Reserve(IVec2 box) {
        // The row is full, so the next shelf starts below the tallest box of this one. This comes
        // before the page test, which needs the new y.
        if (cursor.x + box.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        if (pages.empty() || cursor.y + box.y > kPageSide) {
            pages.push_back(Texture::Create(kPageSide, kPageSide, TextureFormat::Alpha));
            cursor = {0, 0};
            shelfHeight = 0;
        }
        shelfHeight = std::max(shelfHeight, box.y);
        return std::exchange(cursor, {cursor.x + box.x, cursor.y});
    }

    AtlasGlyph Store(const GlyphBitmap& bitmap) {
        const IVec2 box = IVec2(bitmap.width, bitmap.height) + 2 * kMargin;
        // No page for a glyph without ink, nor for one that no page could hold.
        if (bitmap.coverage.empty() || box.x > kPageSide || box.y > kPageSide) return {};
        const IVec2 at = Reserve(box);
        const std::span<uint8_t> texels = pages.back()->EditRows(at.y, box.y);
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                        texels.begin() + (at.y + kMargin + row) * kPageSide + at.x + kMargin);
        }
        // The box's bottom left from the pen, Y up. With `top` 10 and 12 rows the box is 14 high,
        // so it spans from 10 + 1 - 14 = -3 up to 11.
        const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - box.y);
        // Rows run downwards in the page, so the bottom edge has the larger y.
        return {pages.back().get(), Rect::FromCorners(corner, corner + Vec2(box)),
                Vec2(at.x, at.y + box.y) / float{kPageSide}, Vec2(at.x + box.x, at.y) / float{kPageSide}};
    }
};

Atlas atlas;

const FrameHook kTrim{Phase::EndOfFrame, [] {
                          if (atlas.pages.size() > kMostPagesKept) atlas = {};
                      }};
const FrameHook kRelease{Phase::Shutdown, [] { atlas = {}; }};

}  // namespace

// The rounded growth serves both as key and for drawing, so the picture does not depend on who
// asked first. Empty results are kept as well, which spares drawing a space again.
AtlasGlyph GlyphAtlas::Find(Face face, uint32_t index, int emPixels, float growPixels) {
    const float growSteps = std::round(growPixels * kGrowStepsPerPixel);
    const auto [entry, isNew] =
        atlas.glyphs.try_emplace({face, index, emPixels, static_cast<int>(growSteps)});
    if (isNew)
        entry->second = atlas.Store(Fonts::Rasterise(face, index, emPixels, growSteps / kGrowStepsPerPixel));
    return entry->second;
}

}  // namespace mibbo
