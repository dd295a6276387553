/*
 * Keeps the strings by which the wash finds its sounds, animator states and scene. Each must match
 * the content letter for letter, spaces and capitals included, so a change here needs the same
 * change there. Names that end in _FORMAT are only the first part, to which a number is appended.
 */
#pragma once

// The names that the toy-car wash's code shares with its content.

namespace mibbo::games::carwash::ToycarWashGameNames {

inline constexpr char SCENE_NAME[] = "Garden_Ingame_ToycarWash_Scene";
inline constexpr char GAME_NAME_LOG[] = "carwash_exit";

// Music.
inline constexpr char BGM[] = "toycarwash_bgm";

// Effects.
inline constexpr char BOING1[] = "boing1";
inline constexpr char SELECT[] = "select";
inline constexpr char UP[] = "up";
inline constexpr char LEVER[] = "lever";
inline constexpr char DOWN[] = "down";
inline constexpr char COVER[] = "cover";
inline constexpr char BRUSH[] = "brush";
inline constexpr char RUB[] = "rub";
inline constexpr char BUBBLE[] = "bubble";
inline constexpr char SWIPE[] = "swipe";
inline constexpr char WATER[] = "water";
inline constexpr char IRONDOOR[] = "irondoor";
inline constexpr char BBODEUDEUK[] = "bbodeudeuk";
inline constexpr char ENDING[] = "ending";
inline constexpr char DRY[] = "dry";
inline constexpr char TRANSITION1[] = "transition1";
// The word order differs from CLOSE_DOOR's value; both are looked up as written.
inline constexpr char OPEN_DOOR[] = "open door";
inline constexpr char CLOSE_DOOR[] = "door close";
inline constexpr char BUBBLE_TRANSITION[] = "room_transition";
inline constexpr char GOING_UP[] = "going up";
inline constexpr char YAY[] = "yay";
inline constexpr char WASHTAND[] = "washstand";
/// Completed by the index of the car among its fellows.
inline constexpr char ENDING_VOICE[] = "voice";
/// Not played.
inline constexpr char START_VOICE[] = "start";

// States. One that ends in a space or a letter is completed by a number.
inline constexpr char TOYCAR_BRUSH_WIPE[] = "toycar_small_brush_wipe";
inline constexpr char TOYCAR_BRUSH_IDLE[] = "toycar_small_brush_idle";
inline constexpr char BRUSH_OUT[] = "toycar_small_brush_out";
inline constexpr char BUBBLE_BIGGER[] = "ani_bubble_bigger ";
inline constexpr char CH_CAR_BUBBLE_IN[] = "Ch_CAR_Bubble in";
inline constexpr char CH_CAR_BUBBLE_OUT_FORMAT[] = "Ch_CAR_bubble_out ";
// PlayIntro prefers this one and falls back to JUMP0 for a car whose controller has no clip of
// this name.
inline constexpr char JUMP1[] = "jump1";
inline constexpr char JUMP0[] = "jump0";
// A station waits until this state is current, so a door controller without it would hold the
// station up for good.
inline constexpr char ENTRANCE_OPEN[] = "open";
inline constexpr char ENTRANCE_CLOSE[] = "close";
// Completed by gameStep - 1, after the space: the first step plays "CAM_Wash_move 0".
inline constexpr char CAM_WASH_MOVE_FORMAT[] = "CAM_Wash_move ";
inline constexpr char CAM_WASH_MOVE[] = "CAM_Wash_move";
// There is no space before the number here: step 3 plays "move2".
inline constexpr char TOYCAR_MOVE_FORMAT[] = "move";
inline constexpr char CH_CAR_FLOAT[] = "Ch_CAR_float";
inline constexpr char BIG_BRUSH_WIPE[] = "ani_BigBrush_wipe";
inline constexpr char BIG_BRUSH_IDLE[] = "ani_BigBrush_idle";
inline constexpr char CH_CAR_DRY[] = "Ch_CAR_dry";
inline constexpr char DRY_COMPLETE[] = "Ch_CAR_dry_complete";
inline constexpr char CH_CAR_IDLE_3[] = "Ch_CAR_idle 3";
inline constexpr char LIFT_UP[] = "ani_Lift_up";
/// The lever's own, which its controller must have.
inline constexpr char CONTROLLER_ON[] = "ani_controller_on";

}  // namespace mibbo::games::carwash::ToycarWashGameNames
