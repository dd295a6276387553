/*
 * Gives the egg game its own kind of game data and the names by which its sounds are looked up.
 */
#pragma once

#include "shell/games/game_data.h"

namespace mibbo::rewards {

class EggGameData final : public shell::GameData {
public:
    static constexpr char kKey[] = "EggGameData";
};

/// Names in the egg game's sound table.
namespace EggGameSoundNames {

// Looked up in SoundData; without such a clip no music starts.
inline constexpr char BGM[] = "00.bgm_surprise";
inline constexpr char Crack[] = "egg_crack";
inline constexpr char Fail[] = "egg_fail";
inline constexpr char Open[] = "egg_open";
inline constexpr char Touch[] = "egg_touch";
inline constexpr char ToyAppear[] = "toy_appear";
inline constexpr char Inventory[] = "inventory";

}  // namespace EggGameSoundNames

}  // namespace mibbo::rewards
