#include "framework/toolbox/texture_utils.h"

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace mibbo::framework::TextureUtils {
namespace {

/// `point` is in pixels from the bottom left.
Pixel SampleBilinear(const Bitmap& bitmap, Vec2 point) {
    const IVec2 corner(point);
    const Vec2 share = point - Vec2(corner);
    const auto at = [&](int right, int up) {
        const IVec2 pixel = glm::min(corner + IVec2{right, up}, IVec2{bitmap.width, bitmap.height} - 1);
        return ToColor(bitmap.At(pixel.x, bitmap.height - 1 - pixel.y));
    };
    return ToPixel(Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y));
}

}  // namespace

const Texture& MergeTexture(const Texture& dest, const Texture& target, Rect area) {
    const Vec2 size{dest.Width(), dest.Height()};
    const Vec2 low = area.Min() * size;
    const Vec2 high = area.Max() * size;
    const std::array<FlatVertex, 4> quad{{{{low.x, low.y, 0}, {0, 1}},
                                          {{low.x, high.y, 0}, {0, 0}},
                                          {{high.x, high.y, 0}, {1, 0}},
                                          {{high.x, low.y, 0}, {1, 1}}}};
    Batch batch;
    batch.texture = &target;
    Graphics::Paint(dest, std::nullopt, [&](DrawList& list) {
        list.Begin(kTransparentQueue, 0);
        list.AddQuads(batch, quad);
    });
    return dest;
}

std::shared_ptr<Texture> ToTexutre2D(const Texture& renderTexture) {
    return Texture::FromBitmap(renderTexture.ToBitmap());
}

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Bitmap from = source.ToBitmap();
    const TextureFormat format =
        source.Format() == TextureFormat::Target ? TextureFormat::Rgba : source.Format();
    const std::shared_ptr<Texture> scaled = Texture::Create(targetWidth, targetHeight, format);
    scaled->mipmapped = true;

    const Vec2 step = Vec2{from.width, from.height} / Vec2{targetWidth, targetHeight};
    auto out = scaled->EditPixels().begin();
    for (int y = targetHeight - 1; y >= 0; --y) {
        for (int x = 0; x < targetWidth; ++x) {
            const Pixel pixel = SampleBilinear(from, Vec2{x, y} * step);
            out = std::copy(pixel.end() - scaled->BytesPerPixel(), pixel.end(), out);
        }
    }
    return scaled;
}

}  // namespace mibbo::framework::TextureUtils
