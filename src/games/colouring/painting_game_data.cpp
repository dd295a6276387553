/*
 * Binds the colouring game's data to its field names and refuses a set in which a listed animal
 * has no sounds. The link between the two lists is the animalId text, so it must match exactly.
 */
#include "games/colouring/painting_game_data.h"

#include <algorithm>

namespace mibbo::games::colouring {

MIBBO_REGISTER(PaintingGameData);

void AnimalSound::Describe(Fields<AnimalSound>& fields) {
    fields("animalId", &AnimalSound::animalId).Required();
    fields("voice", &AnimalSound::voice).Required();
    fields("bgm", &AnimalSound::bgm).Required();
}

void PaintingGameData::Describe(Fields<PaintingGameData>& fields) {
    fields.Inherit<shell::GameData>();
    fields("animalList", &PaintingGameData::animalList).Required();
    fields("AnimalSoundMapping", &PaintingGameData::AnimalSoundMapping).Required();
    // Optional, so a set without it keeps the default from the header.
    fields("savePath", &PaintingGameData::savePath);
}

// The check runs one way: each animal needs an entry in AnimalSoundMapping, while an entry for an
// unlisted animal passes.
void PaintingGameData::Check() const {
    if (animalList.empty()) throw DataError("animalList needs an animal");
    for (const std::string& animal : animalList) {
        if (std::ranges::find(AnimalSoundMapping, animal, &AnimalSound::animalId) ==
            AnimalSoundMapping.end()) {
            throw DataError("AnimalSoundMapping lacks the sounds of " + animal);
        }
    }
}

}  // namespace mibbo::games::colouring
