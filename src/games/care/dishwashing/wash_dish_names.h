#pragma once

#include <string_view>

namespace mibbo::games::dishwashing {

inline constexpr std::string_view SCENE_NAME = "Kitchen_InGame_Washing_Scene";

/// The clips of the game's sound table.
namespace WashDishSoundDataManager {
inline constexpr std::string_view BGM = "00_BGM";
inline constexpr std::string_view DISH_APPEAR = "01_dish_appear";
inline constexpr std::string_view FAUCET = "02_faucet";
inline constexpr std::string_view WATER = "02_water";
inline constexpr std::string_view SPONGE_APPEAR = "03_sponge_appear";
inline constexpr std::string_view BUBBLE = "03_bubble";
inline constexpr std::string_view DISH_CLEAN = "04_dish_clean";
inline constexpr std::string_view DONE = "04_done";
inline constexpr std::string_view DISH_PUT = "01_dish_put";
inline constexpr std::string_view DISH_MOVE = "04_dish_move";
}  // namespace WashDishSoundDataManager

/// The spoken lines, by their names in the voice table.
namespace LocBrushSoundData {
inline constexpr std::string_view DISH_1 = "dish_1";
inline constexpr std::string_view DISH_1_DAD = "dish_1_dad";
inline constexpr std::string_view DISH_2 = "dish_2";
inline constexpr std::string_view DISH_2_DAD = "dish_2_dad";
inline constexpr std::string_view DISH_3 = "dish_3";
inline constexpr std::string_view DISH_4 = "dish_4";
inline constexpr std::string_view DISH_5 = "dish_5";
inline constexpr std::string_view DISH_6 = "dish_6";
}  // namespace LocBrushSoundData

/// Whose pair of greetings the first visitor brings.
enum class WashDishType { ZUV, DAD };

/// Tags and names that the scene gives its parts.
inline constexpr std::string_view InteractiveObjTAG = "InteractionPoint";
inline constexpr std::string_view DishInteractiveObjTAG = "KitchenGame";
inline constexpr std::string_view SpoingeMovingObjTAG = "TracingPoint";
inline constexpr std::string_view InteracteObjName = "WaterArea";
inline constexpr std::string_view OutAnimationTrigger = "DoDishOut";

}  // namespace mibbo::games::dishwashing
