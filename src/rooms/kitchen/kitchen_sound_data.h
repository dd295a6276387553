/*
 * Holds the sound names that the kitchen's props hand to `KitchenSceneManager`. The drawer, shelf
 * and dishwasher names serve the props that open and close, and the others serve the one-touch
 * props.
 */
#pragma once

/// The names in the kitchen's sound table.
namespace mibbo::rooms::KitchenSoundData {

inline constexpr char LONGLAMP[] = "longlamp_se(r)";
inline constexpr char POT[] = "pot_se";
inline constexpr char DRAWER[] = "drawer_se(r)";
inline constexpr char OPENSHELF[] = "openshelf_se";
inline constexpr char CLOSESHELF[] = "closeshefl_se";
inline constexpr char CLOCK[] = "clock_se";
// Shared by both drawer frames, `pr_kitchen_drawersframe_01` and `pr_kitchen_drawersframe_02`.
inline constexpr char MINIFRAME[] = "miniframe_se";
inline constexpr char DISHWASHER[] = "dishwasher_se(r)";
inline constexpr char FRIDGE[] = "fridge_se(r)";
inline constexpr char BLENDER[] = "blender_se";
inline constexpr char TOASTER[] = "toaster_se";
inline constexpr char VASE[] = "vase_se";
inline constexpr char KETTLE[] = "kettle_se";
inline constexpr char KETCHUP[] = "ketchup_se";
inline constexpr char DISHSOAP[] = "dishsoap_se";

}  // namespace mibbo::rooms::KitchenSoundData
