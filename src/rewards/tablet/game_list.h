#pragma once

#include "engine/render/picture.h"
#include "engine/scene/table.h"

namespace mibbo::rewards {

struct GameListEntry {
    static void Describe(Fields<GameListEntry>& fields);

    /// Of its button, which is also the term of its label: "btn_" and the game's name in analytics.
    std::string name;
    Asset<Picture> picture;
    Color color = kWhite;
    /// A scene, or with `m_useGamePlayer` the data key of a hosted game.
    std::string m_gameSceneName;
    bool m_useGamePlayer = false;
};

/// The games that the tablet offers. Each adds its own row.
class GameList final : public Table {
public:
    static void Describe(Fields<GameList>& fields);
    void Check() const override;

    std::vector<GameListEntry> games;
};

}  // namespace mibbo::rewards
