/*
 * Turns a texture into a sprite with its own pivot and scale, and sets the alpha of sprite
 * renderers and UI graphics.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace mibbo::framework::InteractiveCore::GraphicUtil {

/// `pixelUnit` is texture pixels to a unit of the scene.
inline Asset<Picture> ConvertTextureToSprite(std::shared_ptr<const Texture> texture, Vec2 pivot = Vec2{0},
                                             float pixelUnit = 100) {
    // Copies the picture, so that the pivot and scale change this sprite and not the one
    // FromTexture returned.
    auto sprite = std::make_shared<Picture>(*Picture::FromTexture(std::move(texture)));
    sprite->pivot = pivot;
    // At 100, a texture 200 pixels wide spans 2 units.
    sprite->pixelsPerUnit = pixelUnit;
    return sprite;
}

inline void SetAlpha(SpriteRenderer& renderer, float value) {
    renderer.material.color.a = value;
}

inline void SetAlpha(Graphic& graphic, float value) {
    graphic.color.a = value;
}

}  // namespace mibbo::framework::InteractiveCore::GraphicUtil
