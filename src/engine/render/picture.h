// A picture: a region of a texture, with what is needed to place and stretch it.
//
// Baked, it is one line of JSON:
//   {"atlas": KEY, "rect": [left, top, width, height], "size": [width, height], "pivot": [x, y],
//    "border": [left, bottom, right, top], "pixelsPerUnit": 100}
// `rect` is in texels of the atlas, an asset that the picture depends on; the other members are as
// the fields below, and optional. In an atlas, keep four texels around each region and repeat its
// edge into them. A picture that stands alone has no `atlas` and `rect`: a newline and the bytes of
// a `PackedImage` follow the JSON instead.
//
// An atlas page has the same shape, a line of JSON, a newline and its `PackedImage`:
//   {"drawnSmaller": true}
// `drawnSmaller`, optional, says that its pictures are drawn only smaller than designed, and sets
// `Texture::sendsReadLevelsOnly`. A page that begins with no line, as they were once baked, is read as the
// image alone.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace mibbo {

/// A page that several pictures share, with straight alpha.
class Atlas final : public AssetData {
public:
    static constexpr std::string_view kKind = "atlas";
    static std::shared_ptr<Atlas> Decode(const AssetFile& file);

    std::shared_ptr<const Texture> texture;
};

class Picture final : public AssetData {
public:
    static constexpr std::string_view kKind = "picture";
    static std::shared_ptr<Picture> Decode(const AssetFile& file);

    /// The whole of a texture made at run time: a photo, a video, what a camera sees.
    static Asset<Picture> FromTexture(std::shared_ptr<const Texture> texture);

    /// The texture coordinate of a point given from (0, 0), bottom left, to (1, 1), top right.
    Vec2 UvAt(Vec2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }
    /// The colour there, transparent outside the picture.
    Color ColorAt(Vec2 point) const;
    /// A copy of the region's texels.
    Bitmap ToBitmap() const;

    std::shared_ptr<const Texture> texture;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    Vec2 size{0};               ///< In pixels as designed; the texture may be finer or coarser.
    Vec2 pivot{0.5f};           ///< From (0, 0), bottom left, to (1, 1).
    Vec4 border{0};             ///< Left, bottom, right and top, in the pixels of `size`.
    float pixelsPerUnit = 100;  ///< How large it stands in the world.
};

}  // namespace mibbo
