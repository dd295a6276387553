/*
 * Shows one picture at its own size, or shrunk to fit a cell, over a chequered board that shows
 * through where it is transparent.
 */
#include "engine/assets/assets.h"
#include "engine/render/picture.h"
#include "preview/panels.h"

namespace mibbo::preview {
namespace {

/// Darker than the paper, so that white rims and holes both show.
Bitmap Chequers(int width, int height) {
    Bitmap board(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The squares are 12 pixels wide, and the parity of column plus row alternates the two
            // shades.
            board.At(x, y) = (x / 12 + y / 12) % 2 ? Pixel{176, 190, 204, 255} : Pixel{190, 203, 215, 255};
        }
    }
    return board;
}

}  // namespace

Panel ShowPicture(const std::string& key, const Options& options) {
    constexpr int kMargin = 6;
    const Asset<Picture> picture = Assets::Load<Picture>(key);
    Bitmap shown = picture->ToBitmap();
    const Vec2 texels(shown.width, shown.height);
    // Only a fit below 1 resizes, so small pictures are never blown up. Rounding up keeps thin
    // ones visible: 1920 by 1 in a cell of 480 becomes 480 by 1, not 480 by 0.
    const float fit = static_cast<float>(options.cellPixels) / std::max(texels.x, texels.y);
    if (fit < 1)
        shown = shown.Resized(static_cast<int>(std::ceil(texels.x * fit)),
                              static_cast<int>(std::ceil(texels.y * fit)));

    Bitmap cell = Chequers(shown.width + 2 * kMargin, shown.height + 2 * kMargin);
    cell.Overlay(shown, kMargin, kMargin);
    return {fmt::format("{}  {:g}x{:g}", picture->Name(), picture->size.x, picture->size.y),
            {{std::move(cell), ""}}};
}

}  // namespace mibbo::preview
