/*
 * Keeps a texture's pixels in main memory, as plain bytes or still packed, along with the notes
 * that tell an uploader what to send. The first call that hands out the bytes swaps the packed
 * form for the plain one. Edits widen a single range of rows until the uploader takes it, and
 * draws raise a record of the widest texel, from which the count of unread levels follows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/encoded_size.h"
#include "engine/render/graphics.h"
#include "engine/render/packed_image.h"

namespace mibbo {
namespace {

/// The sampler reads a finer level where a texel of the next one would cover more than a pixel: while
/// this level's texels cover half a pixel or less, it goes unread. A little is kept in hand for the
/// rounding of the sampler's own estimate.
constexpr float kUnreadTexelPixels = 0.48f;

// Textures are made on any thread.
std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

// Counting up before use makes the first serial 1, and the atomic keeps two threads from getting
// the same one.
Texture::Texture(int width, int height, TextureFormat format)
    : width(width), height(height), format(format), serial(++lastSerial) {
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    if (format == TextureFormat::Target) return texture;
    std::vector<std::uint8_t>& pixels = texture->pixels;
    pixels.resize(static_cast<std::size_t>(width * height * texture->BytesPerPixel()));
    // The resize has filled the bytes with zeros, so only the alpha at 3, 7, 11 and so on is left
    // to set.
    if (format == TextureFormat::Opaque) {
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(const Bitmap& bitmap) {
    auto texture = Create(bitmap.width, bitmap.height);
    std::memcpy(texture->pixels.data(), bitmap.pixels.data(), texture->pixels.size());
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, int longestSidePixels) {
    // The size is read first, so that a picture over the bound is refused before its pixels are
    // decoded. A side equal to the bound passes.
    const std::optional<IVec2> size = EncodedSize(bytes);
    if (!size || std::max(size->x, size->y) > longestSidePixels) return nullptr;
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    auto texture = FromBitmap(*bitmap);
    texture->mipmapped = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPacked(PackedImage image) {
    std::shared_ptr<Texture> texture(new Texture(image.Width(), image.Height(), TextureFormat::Rgba));
    texture->packed = std::make_shared<PackedImage>(std::move(image));
    texture->mipmapped = true;
    return texture;
}

void Texture::Unpack() const {
    if (!packed) return;
    // Takes over the bytes of a passing texture. `packed` is dropped last, so it is still there if
    // unpacking throws.
    pixels = std::move(FromBitmap(packed->Unpack())->pixels);
    packed.reset();
}

std::span<const std::uint8_t> Texture::Pixels() const {
    Unpack();
    return pixels;
}

std::span<std::uint8_t> Texture::EditRows(int firstRow, int rowCount) {
    Unpack();
    const Rows rows{std::clamp(firstRow, 0, height), std::clamp(firstRow + rowCount, 0, height)};
    // Rows 10 to 20 and then 50 to 60 become 10 to 60. An empty range is replaced, not joined, as
    // its 0 would stretch the result to the top.
    edited = edited.first < edited.end
                 ? Rows{std::min(edited.first, rows.first), std::max(edited.end, rows.end)}
                 : rows;
    return pixels;
}

int Texture::UnreadLevels() const {
    if (!sendsReadLevelsOnly || !mipmapped) return 0;
    // The coarsest is kept, whether or not anything drew it.
    const int coarsest = std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
    // A widest texel of 0.2 pixels gives 2 levels: 0.2 and 0.4 are within the limit, 0.8 is not.
    // With no draw noted the width stays 0 however often it doubles, and the loop ends at the
    // coarsest level.
    int unread = 0;
    for (float texelPixels = widestDrawn; texelPixels <= kUnreadTexelPixels && unread < coarsest;
         texelPixels *= 2)
        ++unread;
    return unread;
}

Texture::Rows Texture::TakeEditedRows() const {
    return std::exchange(edited, {});
}

Bitmap Texture::ToBitmap() const {
    if (format == TextureFormat::Target) return Graphics::ReadBack(*this);
    // Unpacks into the copy alone; unlike `Pixels`, it leaves the texture packed.
    if (packed) return packed->Unpack();
    Bitmap bitmap(width, height);
    if (format == TextureFormat::Alpha) {
        std::ranges::transform(pixels, bitmap.pixels.begin(),
                               [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    } else {
        std::memcpy(bitmap.pixels.data(), pixels.data(), pixels.size());
    }
    return bitmap;
}

}  // namespace mibbo
