// Pixels that can be drawn with.
//
// Making, editing and dropping a texture never touches OpenGL: it is uploaded when next drawn, and
// the upload is freed some time after the texture. It may be made on any thread; once it is in use,
// edit it on the main one. Rows run from the top, and texture coordinate (0, 0) is the top left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace mibbo {

class PackedImage;

enum class TextureFormat {
    Rgba,    ///< Four bytes a pixel, straight alpha.
    Opaque,  ///< Four bytes a pixel, the last always 255. The quickest to update: for video.
    Alpha,   ///< One byte a pixel, the coverage of white: for glyphs.
    Target,  ///< Drawn into (see `Graphics`). Its pixels exist only on the graphics card.
};

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// Transparent at first, or black when opaque.
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba);
    static std::shared_ptr<Texture> FromBitmap(const Bitmap& bitmap);
    /// From the bytes of a PNG or JPEG file; null when they are neither, or when either side of the picture
    /// would be longer than `longestSidePixels`. Give that bound to a file from elsewhere: a small one can
    /// claim any size, and would be decoded whole.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes,
                                           int longestSidePixels = std::numeric_limits<int>::max());
    /// Stays packed in memory until somebody asks for its pixels; drawing does not.
    static std::shared_ptr<Texture> FromPacked(PackedImage image);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Unique to this texture for the whole run, and never 0: to tell textures apart without holding them.
    std::uint64_t Serial() const { return serial; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Alpha ? 1 : 4; }

    /// Empty for a target.
    std::span<const std::uint8_t> Pixels() const;
    /// The same bytes, to be changed before the next draw.
    std::span<std::uint8_t> EditPixels() { return EditRows(0, height); }
    /// All of the bytes again, with the promise to change only these rows.
    std::span<std::uint8_t> EditRows(int firstRow, int rowCount);

    /// A copy of the pixels. A target is read back, which waits for all drawing into it.
    Bitmap ToBitmap() const;

    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// For the uploader: the rows edited since the last call.
    Rows TakeEditedRows() const;
    /// For the uploader: null unless it is still packed.
    const PackedImage* Packed() const { return packed.get(); }

    /// Keeps halved copies, so that it stays smooth when drawn small. Not for what changes often.
    bool mipmapped = false;
    /// For a mipmapped page of pictures that are drawn only in quads (see `DrawList::AddQuads`): its finest
    /// levels stay off the graphics card while no draw would read them, and are sent as soon as one would,
    /// as when the window grows.
    bool sendsReadLevelsOnly = false;

    /// For the draw list: a texel of it was just drawn this many pixels wide, on the narrower side.
    void NoteDrawn(float texelPixels) const { widestDrawn = std::max(widestDrawn, texelPixels); }
    /// For the uploader: how many of its finest levels the draws noted since `ForgetDraws` do not read.
    int UnreadLevels() const;
    void ForgetDraws() const { widestDrawn = 0; }

private:
    Texture(int width, int height, TextureFormat format);
    void Unpack() const;

    int width;
    int height;
    TextureFormat format;
    std::uint64_t serial;
    mutable std::vector<std::uint8_t> pixels;
    mutable std::shared_ptr<const PackedImage> packed;
    mutable Rows edited;
    mutable float widestDrawn = 0;
};

}  // namespace mibbo
