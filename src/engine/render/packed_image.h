// The form in which pictures are baked and then kept in memory: about a tenth of the size of their pixels,
// and many times quicker to unpack than PNG. It is cut into bands of rows, so that an upload never needs
// room for the whole picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mibbo {

class PackedImage final {
public:
    static constexpr int kBandRows = 32;

    static std::string Pack(const Bitmap& bitmap);
    /// Nothing unless `bytes` are the whole of what `Pack` made.
    static std::optional<PackedImage> Read(std::span<const std::uint8_t> bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    int BandCount() const { return static_cast<int>(bands.size()); }
    /// Replaces `rows` with that band's pixels. Throws DataError if it is damaged.
    void UnpackBand(int band, std::vector<Pixel>& rows) const;
    Bitmap Unpack() const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::string> bands;
};

}  // namespace mibbo
