/*
 * Turns a raw scene name into a short one for reports by stripping filler, then looking for the
 * part that marks a game and renaming what follows it.
 */
#include "services/core/scene_name_helper.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/replace_all.h"

namespace mibbo::services {

std::string SceneNameHelper::Normalize(std::string_view rawName, std::string_view gameKey) {
    if (rawName.find_first_not_of(" \t\r\n") == std::string_view::npos) return "Unknown";

    std::string name(rawName);
    for (const std::string_view noise : {"scene", "_Scene", "_Space"}) name = ReplaceAll(name, noise, "");
    // Removing a word can leave two underscores: "InGame_scene_Cooking" becomes "InGame__Cooking".
    // Unless they are merged, the part after the marker would be empty and the result "Game_"
    // instead of "Game_Cooking".
    name = ReplaceAll(name, "__", "_");
    if (name.find("GamePlayer") != std::string::npos)
        return gameKey.empty() ? "Game" : "Game_" + std::string(gameKey);

    std::vector<std::string> parts;
    for (const auto part : std::views::split(name, '_')) parts.emplace_back(part.begin(), part.end());
    const auto marker = std::ranges::find_if(
        parts, [](const std::string& part) { return part == "Ingame" || part == "InGame"; });
    if (marker == parts.end()) return name;

    const auto game = marker + 1;
    if (game == parts.end()) return "Game_Unknown";
    if (*game == "Costume") return "Game_DressUp";
    if (*game == "Washing") return "Game_WashingDishes";
    if (*game == "ToycarWash") return "Game_ToyCarWash";
    // Organizing keeps one more part, so "InGame_Organizing_Toys" gives "Game_Organizing_Toys";
    // with nothing after it, the general case below gives "Game_Organizing".
    if (*game == "Organizing" && game + 1 != parts.end()) return "Game_Organizing_" + game[1];
    return "Game_" + *game;
}

}  // namespace mibbo::services
