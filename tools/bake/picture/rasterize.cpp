/*
 * Renders a drawing to a bitmap with straight alpha: its SVG text goes through librsvg and cairo
 * into a buffer of premultiplied 32-bit words, each word becomes a Pixel, and edge colours are
 * then spread into the transparent texels around them.
 */
#include "bake/picture/rasterize.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace mibbo::bake {
namespace {

// A distance in horizontal plus vertical steps, one per pass. BleedEdges stores pass + 1 in a
// byte, so this can be 254 at most.
constexpr int kBleedTexels = 6;

// Divides the alpha back out, with alpha / 2 added to round to nearest. Alpha 128 and red 64 give
// (64 * 255 + 64) / 128 = 128.
Pixel Straightened(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255U, (((premultipliedArgb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void BleedEdges(Bitmap& bitmap) {
    // 0 for no colour yet, else one more than the pass that gave it one.
    std::vector<std::uint8_t> colouredAt;
    for (const Pixel& pixel : bitmap.pixels) colouredAt.push_back(pixel[3] > 0 ? 1 : 0);
    const auto passAt = [&](int x, int y) -> std::uint8_t& {
        return colouredAt[static_cast<std::size_t>(y * bitmap.width + x)];
    };

    for (std::uint8_t pass = 1; pass <= kBleedTexels; ++pass) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (passAt(x, y) != 0) continue;
                for (const auto& [nearX, nearY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (nearX < 0 || nearY < 0 || nearX >= bitmap.width || nearY >= bitmap.height) continue;
                    // Texels coloured in this same pass hold pass + 1 and do not match, so a
                    // colour moves one texel per pass instead of running along the scan. If
                    // several neighbours match, the last in the list wins.
                    if (passAt(nearX, nearY) != pass) continue;
                    bitmap.At(x, y) = bitmap.At(nearX, nearY);
                    // The copy brought the neighbour's alpha along; the texel must stay invisible.
                    bitmap.At(x, y)[3] = 0;
                    passAt(x, y) = pass + 1;
                }
            }
        }
    }
}

}  // namespace

Bitmap Rasterize(const Drawing& drawing, Content& content) {
    const std::string document = drawing.ToDocument(content);
    const glm::ivec2 texels = drawing.Texels();
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(texels.x * texels.y));

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (svg) {
        // Cairo draws straight into argb, which therefore has to outlive the surface. Rows have no
        // padding, hence the stride of four bytes per texel.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                CAIRO_FORMAT_ARGB32, texels.x, texels.y, texels.x * 4),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                        cairo_destroy);
        cairo_scale(canvas.get(), texels.x / static_cast<double>(drawing.size.x),
                    texels.y / static_cast<double>(drawing.size.y));
        const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
        rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error);
    }
    if (error) {
        // Copied first, because the error owns its text.
        const std::string message = error->message;
        g_error_free(error);
        drawing.svg.Refuse(message);
    }

    Bitmap bitmap(texels.x, texels.y);
    std::ranges::transform(argb, bitmap.pixels.begin(), Straightened);
    BleedEdges(bitmap);
    return bitmap;
}

}  // namespace mibbo::bake
