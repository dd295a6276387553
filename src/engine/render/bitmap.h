#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mibbo {

/// Red, green, blue and straight (not premultiplied) alpha.
using Pixel = std::array<std::uint8_t, 4>;

Pixel ToPixel(const Color& color);
Color ToColor(const Pixel& pixel);

/// With its colour multiplied by its alpha, as the graphics card wants it.
inline Pixel Premultiplied(Pixel pixel) {
    for (std::size_t c = 0; c < 3; ++c) {
        pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
    return pixel;
}

/// Pixels in ordinary memory, row by row from the top. Usable on any thread.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, or damaged.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    std::string EncodePng() const;
    /// Three channels, for a photo: what alpha there is, is dropped.
    std::string EncodeOpaquePng() const;
    std::string EncodeJpeg(int qualityPercent = 90) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Filtered by coverage, so that the colour of transparent pixels does not creep in.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// What lies outside this bitmap comes out transparent.
    Bitmap Cropped(int left, int top, int cropWidth, int cropHeight) const;
    /// Lays `other` over this one, its top left corner at (left, top).
    void Overlay(const Bitmap& other, int left, int top);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace mibbo
