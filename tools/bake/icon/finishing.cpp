/*
 * Finishes a drawn icon by working on its alpha: Silhouette recolours the shape, and Outlined
 * grows it, recolours it with Silhouette and lays the picture back on top.
 */
#include "bake/icon/finishing.h"

#include <algorithm>
#include <cmath>

namespace mibbo::bake {

Bitmap Silhouette(Bitmap bitmap, const Color& color) {
    for (Pixel& pixel : bitmap.pixels) pixel = ToPixel(color.WithAlpha(color.a * ToColor(pixel).a));
    return bitmap;
}

Bitmap Outlined(const Bitmap& bitmap, float pixels, const Color& color) {
    const int reach = static_cast<int>(std::ceil(pixels)) + 1;
    const auto isSolid = [&](int x, int y) {
        // Outside counts as not solid, so a shape cut off by the border has an edge there.
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.At(x, y)[3] == 255;
    };
    Bitmap rim = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float cover = ToColor(bitmap.At(x, y)).a;
            // Pixels with four opaque neighbours are skipped for speed; the edge pixels around
            // them make the rim.
            const bool inner =
                isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            if (cover < 0.1f || inner) continue;
            // How much of a pixel is covered tells where in it the edge runs, which keeps the rim smooth.
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, bitmap.height - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, bitmap.width - 1); ++u) {
                    // With a rim of 3 around a fully covered pixel, alpha is 1 up to distance 3,
                    // 0.5 at 3.5 and 0 at 4, which is `reach`.
                    const float alpha = Clamp01(pixels + cover - glm::length(Vec2(u - x, v - y)));
                    rim.At(u, v)[3] = std::max(rim.At(u, v)[3], static_cast<std::uint8_t>(alpha * 255));
                }
            }
        }
    }
    rim = Silhouette(std::move(rim), color);
    rim.Overlay(bitmap, 0, 0);
    return rim;
}

}  // namespace mibbo::bake
