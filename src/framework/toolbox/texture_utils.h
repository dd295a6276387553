#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace mibbo::framework::TextureUtils {

/// Lays `target` over `dest`, a texture of the format `Target`, on the graphics card. `area` runs from
/// (0, 0), bottom left, to (1, 1).
const Texture& MergeTexture(const Texture& dest, const Texture& target, Rect area = {0, 0, 1, 1});
/// Reads a target back into an ordinary texture.
std::shared_ptr<Texture> ToTexutre2D(const Texture& renderTexture);
/// Sampled bilinearly, with mipmaps, in the source's format.
std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

}  // namespace mibbo::framework::TextureUtils
