#pragma once

#include <string>
#include <vector>

#include "shell/games/game_data.h"

namespace mibbo::games::colouring {

/// An animal's spoken name and its tune.
struct AnimalSound {
    static void Describe(Fields<AnimalSound>& fields);

    std::string animalId;
    std::string voice;
    std::string bgm;
};

/// What the host hands the colouring game: its animals, their sounds, and the name of its drawing index.
class PaintingGameData final : public shell::GameData {
public:
    static constexpr char kKey[] = "PaintingGameData";
    static void Describe(Fields<PaintingGameData>& fields);
    void Check() const override;

    std::vector<std::string> animalList;
    std::vector<AnimalSound> AnimalSoundMapping;
    std::string savePath = "PaintingRoom";
};

}  // namespace mibbo::games::colouring
