/*
 * Finds a picture by walking the list in order, so the first of two equal names wins.
 */
#include "framework/resources/sprite_atlas.h"

#include <algorithm>

namespace mibbo::framework {

void SpriteAtlas::Describe(Fields<SpriteAtlas>& fields) {
    fields("sprites", &SpriteAtlas::sprites);
}

Asset<Picture> SpriteAtlas::GetSprite(std::string_view name) const {
    // Empty entries are skipped before their name is read.
    const auto found = std::ranges::find_if(
        sprites, [&](const Asset<Picture>& sprite) { return sprite && sprite->Name() == name; });
    return found != sprites.end() ? *found : nullptr;
}

MIBBO_REGISTER(SpriteAtlas);

}  // namespace mibbo::framework
