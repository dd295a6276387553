#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/table.h"

namespace mibbo::framework {

/// Pictures to be looked up by name. In content: `{type: SpriteAtlas, sprites: [duck, boat]}`.
class SpriteAtlas final : public Table {
public:
    static void Describe(Fields<SpriteAtlas>& fields);

    /// Empty when it has none of that name.
    Asset<Picture> GetSprite(std::string_view name) const;

    std::vector<Asset<Picture>> sprites;
};

}  // namespace mibbo::framework
