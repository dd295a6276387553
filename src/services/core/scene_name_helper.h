#pragma once

#include <string>
#include <string_view>

namespace mibbo::services::SceneNameHelper {

/// The short name under which a scene is reported: "LivingRoom", "Game_WashingDishes". The key names the game
/// in the scene that all games share.
std::string Normalize(std::string_view rawName, std::string_view gameKey);

}  // namespace mibbo::services::SceneNameHelper
