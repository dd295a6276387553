/*
 * Turns baked files into atlases and pictures, and reads colours and texels back out of them. A
 * file is split into its JSON line and its image; a picture then either borrows the texture of the
 * atlas that its JSON names or decodes an image of its own. Its rectangle becomes two texture
 * coordinates, through which UvAt, ColorAt and ToBitmap all find their texels.
 */
#include "engine/render/picture.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/render/packed_image.h"

namespace mibbo {
namespace {

std::shared_ptr<Texture> DecodeTexture(std::span<const std::uint8_t> bytes, const std::string& key) {
    std::optional<PackedImage> image = PackedImage::Read(bytes);
    if (!image) throw DataError(key + " is not a readable image");
    return Texture::FromPacked(std::move(*image));
}

template <class Vector>
Vector ReadVector(const Json& numbers, Vector fallback) {
    if (numbers.IsNull()) return fallback;
    for (int i = 0; i < Vector::length(); ++i) fallback[i] = numbers.At(i).AsFloat();
    return fallback;
}

/// A baked picture or page: its line of JSON, and the image after the newline, if there is one.
struct Baked {
    Json header;
    // A view into the file's bytes, not a copy: it must not outlive the file.
    std::span<const std::uint8_t> image;
};

Baked Split(const AssetFile& file) {
    // Without a newline, `find` gives npos, which is brought down to the size: the whole file is
    // then JSON and the image is empty. The second `min` keeps the step past the newline from
    // leaving the bytes.
    const std::size_t lineEnd = std::min(file.bytes.find('\n'), file.bytes.size());
    return {Json::Parse(std::string_view(file.bytes).substr(0, lineEnd)),
            file.Bytes().subspan(std::min(lineEnd + 1, file.bytes.size()))};
}

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Decode(const AssetFile& file) {
    // Pages were once the image alone, and a download made by an older version may still hold them.
    const auto [header, image] = file.bytes.starts_with('{') ? Split(file) : Baked{Json{}, file.Bytes()};
    std::shared_ptr<Texture> texture = DecodeTexture(image, file.key);
    // Set before the atlas takes the texture, since from then on it is held as const.
    texture->sendsReadLevelsOnly = header["drawnSmaller"].BoolOr(false);
    auto atlas = std::make_shared<Atlas>();
    atlas->texture = std::move(texture);
    return atlas;
}

std::shared_ptr<Picture> Picture::Decode(const AssetFile& file) {
    const auto [header, image] = Split(file);
    auto picture = std::make_shared<Picture>();
    if (header.Has("atlas")) {
        // The handle holds the atlas asset itself, so that its other pictures find it still loaded.
        const Asset<Atlas> atlas = Assets::Load<Atlas>(header["atlas"].AsString());
        if (!atlas) throw DataError(file.key + " lacks its atlas");
        picture->texture = {atlas.Shared(), atlas->texture.get()};
    } else {
        picture->texture = DecodeTexture(image, file.key);
    }
    const Vec2 whole = SizeOf(*picture->texture);
    const Vec4 rect = ReadVector(header["rect"], Vec4{0, 0, whole});
    // Texture rows count downward from the top, so the bottom edge has the larger y. In a texture
    // of 512 by 256, the rect [64, 32, 128, 64] gives (0.125, 0.375) for bottom left and (0.375,
    // 0.125) for top right.
    picture->uvBottomLeft = Vec2{rect.x, rect.y + rect.w} / whole;
    picture->uvTopRight = Vec2{rect.x + rect.z, rect.y} / whole;
    picture->size = ReadVector(header["size"], Vec2{rect.z, rect.w});
    picture->pivot = ReadVector(header["pivot"], picture->pivot);
    picture->border = ReadVector(header["border"], picture->border);
    picture->pixelsPerUnit = header["pixelsPerUnit"].FloatOr(picture->pixelsPerUnit);
    return picture;
}

Asset<Picture> Picture::FromTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) return {};
    auto picture = std::make_shared<Picture>();
    picture->size = SizeOf(*texture);
    picture->texture = std::move(texture);
    return picture;
}

Color Picture::ColorAt(Vec2 point) const {
    // A texture that has no pixels to read gives the same clear colour as a point outside.
    if (glm::clamp(point, 0.f, 1.f) != point || texture->Pixels().empty()) return kClear;
    // The far edge belongs to the last texel: where a picture covers a texture 256 wide, x = 1
    // comes to 256 and is held to 255.
    const IVec2 texel = glm::min(IVec2{UvAt(point) * SizeOf(*texture)}, IVec2{SizeOf(*texture)} - 1);
    const auto bytes =
        texture->Pixels().subspan((texel.y * texture->Width() + texel.x) * texture->BytesPerPixel());
    // An alpha texture has one byte per pixel, which becomes the opacity of white.
    return ToColor(texture->Format() == TextureFormat::Alpha ? Pixel{255, 255, 255, bytes[0]}
                                                             : Pixel{bytes[0], bytes[1], bytes[2], bytes[3]});
}

Bitmap Picture::ToBitmap() const {
    // Rounded, because a coordinate that was divided by the size and multiplied again may come out
    // just under the whole texel, and truncation would then lose one.
    const IVec2 topLeft{glm::round(UvAt({0, 1}) * SizeOf(*texture))};
    const IVec2 bottomRight{glm::round(UvAt({1, 0}) * SizeOf(*texture))};
    return texture->ToBitmap().Cropped(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                       bottomRight.y - topLeft.y);
}

}  // namespace mibbo
