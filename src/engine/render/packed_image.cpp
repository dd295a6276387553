/*
 * Compresses a bitmap in bands of 32 rows, each an LZ4 block of its own, and restores them singly
 * or all together. Pack writes the very sequence that Read walks through, so a change to one needs
 * the same change to the other. Read checks the framing and copies the blocks without
 * decompressing them; damage inside a block comes to light in UnpackBand, which Unpack calls for
 * each band in turn.
 */
#include "engine/render/packed_image.h"

#include <lz4hc.h>

#include <algorithm>
#include <cstring>

#include "engine/core/json.h"

namespace mibbo {
namespace {

// The mark, the width and the height, and then each band's length and LZ4 block.
constexpr std::uint32_t kMark = 0x4d49504d;
constexpr std::uint32_t kLongestSide = 16384;

void Append(std::string& bytes, std::uint32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// Zero when there is none left.
std::uint32_t Take(std::span<const std::uint8_t>& bytes) {
    std::uint32_t number = 0;
    if (bytes.size() < sizeof number) return 0;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes = bytes.subspan(sizeof number);
    return number;
}

// The last band may be short: at a height of 70 the bands start at rows 0, 32 and 64, and hold 32,
// 32 and 6 rows.
int PixelsInBand(int width, int height, int firstRow) {
    return width * std::min(PackedImage::kBandRows, height - firstRow);
}

}  // namespace

std::string PackedImage::Pack(const Bitmap& bitmap) {
    std::string bytes;
    for (const std::uint32_t number : {kMark, std::uint32_t(bitmap.width), std::uint32_t(bitmap.height)})
        Append(bytes, number);
    // Room for the worst case of a full band, which LZ4 may even lengthen, so one buffer serves
    // them all.
    std::string block(LZ4_compressBound(bitmap.width * kBandRows * int(sizeof(Pixel))), 0);
    for (int row = 0; row < bitmap.height; row += kBandRows) {
        const int length =
            LZ4_compress_HC(reinterpret_cast<const char*>(&bitmap.At(0, row)), block.data(),
                            PixelsInBand(bitmap.width, bitmap.height, row) * int(sizeof(Pixel)),
                            int(block.size()), LZ4HC_CLEVEL_MIN);
        Append(bytes, length);
        bytes.append(block, 0, length);
    }
    return bytes;
}

std::optional<PackedImage> PackedImage::Read(std::span<const std::uint8_t> bytes) {
    if (Take(bytes) != kMark) return std::nullopt;
    PackedImage image;
    for (int* side : {&image.width, &image.height}) {
        const std::uint32_t length = Take(bytes);
        // Zero also means that the input ended early. The upper limit keeps a band to 16384 * 32 =
        // 524288 pixels, so that the int arithmetic on it cannot overflow.
        if (length == 0 || length > kLongestSide) return std::nullopt;
        *side = int(length);
    }
    for (int row = 0; row < image.height; row += kBandRows) {
        const std::uint32_t length = Take(bytes);
        if (length == 0 || length > bytes.size()) return std::nullopt;
        image.bands.emplace_back(reinterpret_cast<const char*>(bytes.data()), length);
        bytes = bytes.subspan(length);
    }
    return image;
}

void PackedImage::UnpackBand(int band, std::vector<Pixel>& rows) const {
    rows.resize(PixelsInBand(width, height, band * kBandRows));
    const int size = int(rows.size() * sizeof(Pixel));
    const std::string& block = bands[band];
    // LZ4 returns the bytes written, or a negative number on bad input, so a block that unpacks
    // too short is refused as well.
    if (LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(rows.data()), int(block.size()), size) !=
        size)
        throw DataError("a picture is damaged");
}

Bitmap PackedImage::Unpack() const {
    Bitmap bitmap(width, height);
    std::vector<Pixel> rows;
    for (int band = 0; band < BandCount(); ++band) {
        UnpackBand(band, rows);
        std::ranges::copy(rows, &bitmap.At(0, band * kBandRows));
    }
    return bitmap;
}

}  // namespace mibbo
