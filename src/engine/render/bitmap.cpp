/*
 * Converts images between encoded files and rows of four-byte pixels, and resizes, crops and
 * layers them. Bytes coming in pass one signature and length check before stb sees them; bytes
 * going out are gathered in a string by a shared callback. The pixel work relies on `pixels`
 * holding exactly width times height entries without gaps, which the constructor sets up.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/render/encoded_size.h"

namespace mibbo {
namespace {

constexpr int kChannels = 4;

// Clamps first, as a float outside the byte's range has no defined conversion. Adding a half
// rounds to nearest: 0.5 gives 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

// The encoder may hand over its output in several pieces, so each is appended. `text` must be the
// std::string given beside this callback.
void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

/// A PNG or JPEG file no longer than the decoder can be told.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    // The size test comes first, so that the two signature bytes exist, and the upper limit keeps
    // the later casts to int from overflowing.
    return bytes.size() > 2 && bytes.size() <= std::numeric_limits<int>::max() &&
           ((bytes[0] == 0x89 && bytes[1] == 'P') || (bytes[0] == 0xff && bytes[1] == 0xd8));
}

// Weights each colour by its share of the result, in units of 1/65025, as alpha is straight. Red
// 200 at alpha 128 over red 100 at 255 has shares 32640 and 32385, which gives red 150 and alpha
// 255. The early return also keeps `total` above zero for the division.
Pixel Over(const Pixel& top, const Pixel& bottom) {
    if (top[3] == 0) return bottom;
    const int topShare = top[3] * 255;
    const int bottomShare = bottom[3] * (255 - top[3]);
    const int total = topShare + bottomShare;
    Pixel result;
    for (std::size_t c = 0; c < 3; ++c) {
        result[c] =
            static_cast<std::uint8_t>((top[c] * topShare + bottom[c] * bottomShare + total / 2) / total);
    }
    result[3] = static_cast<std::uint8_t>((total + 127) / 255);
    return result;
}

}  // namespace

Pixel ToPixel(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const Pixel& pixel) {
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

std::optional<IVec2> EncodedSize(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes)) return std::nullopt;
    IVec2 size{0};
    // Reads only the header, so the size is known without decoding the pixels. Success here does
    // not promise that Decode will succeed.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes)) return std::nullopt;
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey or RGB files, with alpha 255, so the copy
    // below always fits Pixel.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                             nullptr, kChannels);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), decoded, bitmap.pixels.size() * sizeof(Pixel));
    // The decoder's buffer is not owned by the bitmap, and is released once copied.
    stbi_image_free(decoded);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    // The final 0 is the row stride, which tells stb that rows are packed tightly. If encoding
    // fails, the string stays empty.
    stbi_write_png_to_func(AppendBytes, &bytes, width, height, kChannels, pixels.data(), 0);
    return bytes;
}

std::string Bitmap::EncodeOpaquePng() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const Pixel& pixel : pixels) rgb.insert(rgb.end(), pixel.begin(), pixel.begin() + 3);
    std::string bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, width, height, 3, rgb.data(), 0);
    return bytes;
}

std::string Bitmap::EncodeJpeg(int qualityPercent) const {
    std::string bytes;
    stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, kChannels, pixels.data(), qualityPercent);
    return bytes;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    // The resizer needs at least one pixel on both sides; without them the result is returned as
    // it was filled, transparent.
    if (pixels.empty() || result.pixels.empty()) return result;
    constexpr int kAlphaChannel = 3;
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                               reinterpret_cast<unsigned char*>(result.pixels.data()), newWidth, newHeight, 0,
                               kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    Bitmap result(cropWidth, cropHeight);
    // The bounds keep both bitmaps in range. With width 10, left -2 and cropWidth 5, x runs from 2
    // to 4 and reads columns 0 to 2; columns 0 and 1 of the result stay transparent.
    for (int y = std::max(0, -top); y < std::min(cropHeight, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(cropWidth, width - left); ++x) {
            result.At(x, y) = At(left + x, top + y);
        }
    }
    return result;
}

void Bitmap::Overlay(const Bitmap& other, int left, int top) {
    // Clips `other` to this bitmap, so it may hang over any edge or miss entirely. At left 8 on a
    // width of 10, only its first two columns are blended.
    for (int y = std::max(0, -top); y < std::min(other.height, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(other.width, width - left); ++x) {
            Pixel& below = At(left + x, top + y);
            below = Over(other.At(x, y), below);
        }
    }
}

}  // namespace mibbo
