/*
 * Describes the rows of the game table and checks that each game's name has a term, so that a
 * missing label shows up as a data error and not on the tablet.
 */
#include "rewards/tablet/game_list.h"

#include "engine/text/terms.h"

namespace mibbo::rewards {

void GameListEntry::Describe(Fields<GameListEntry>& fields) {
    fields("name", &GameListEntry::name).Required();
    fields("picture", &GameListEntry::picture).Required();
    fields("color", &GameListEntry::color);
    fields("m_gameSceneName", &GameListEntry::m_gameSceneName).Required();
    fields("m_useGamePlayer", &GameListEntry::m_useGamePlayer);
}

void GameList::Describe(Fields<GameList>& fields) {
    fields("games", &GameList::games);
}

void GameList::Check() const {
    for (const GameListEntry& game : games) {
        // Stops at the first game without a term, so later ones come up only once it is mended.
        if (!Terms::IsBaked(game.name)) throw DataError("there is no term for the game " + game.name);
    }
}

MIBBO_REGISTER(GameList);

}  // namespace mibbo::rewards
