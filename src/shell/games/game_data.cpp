/*
 * Registers the fields that content fills in: the template is required, the sound table optional.
 */
#include "shell/games/game_data.h"

namespace mibbo::shell {

void GameData::Describe(Fields<GameData>& fields) {
    fields("frameworkTemplateReference", &GameData::frameworkTemplateReference).Required();
    fields("SoundData", &GameData::SoundData);
}

MIBBO_REGISTER(GameData);

}  // namespace mibbo::shell
