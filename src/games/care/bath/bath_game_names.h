/*
 * Spells out the text by which the bath game's code asks for its scene, animator states, music,
 * effects and voices. They are plain character arrays, so they pass as string views to calls such
 * as PlaySound, and also join with a std::string, as when the drier builds a state name from
 * parts. The compiler can't tell a misspelt value or a state passed as a sound, so a value must
 * change together with the content that carries it.
 */
#pragma once

// The names that the bath game's code shares with its content.

namespace mibbo::games::bath::BathGameNames {

inline constexpr char SCENE_NAME[] = "BathRoom_Ingame_BathGame";
inline constexpr char GAME_NAME_LOG[] = "bath_exit";

// Mibbo's states. One that ends in "_" is completed by a toy's name or the drier's side.
inline constexpr char MIBBO_SLEEPY[] = "ch_baby_sleepy";
inline constexpr char MIBBO_TOUCH[] = "ch_baby_touch_";
inline constexpr char MIBBO_BATHIN[] = "ch_baby_bath_in_";
inline constexpr char MIBBO_SUPRISE[] = "ch_baby_explosion_";
inline constexpr char MIBBO_TICKLED[] = "tickled";
inline constexpr char MIBBO_RINSING[] = "rinsing";
inline constexpr char MIBBO_TOWEL_START[] = "ch_baby_dry_towel_start";
inline constexpr char MIBBO_TOWEL_END[] = "ch_baby_dry_towel_end";
// Serves both halves of the lotion step: the bottle touching Mibbo, and the finger that begins to
// rub.
inline constexpr char MIBBO_LOTION[] = "ch_baby_idle_lotion";
// Takes a side and then a suffix. With the default limits on a screen 1920 wide, a finger 300
// pixels left of the middle is beyond -100, which gives "ch_baby_dry_drier_L_start".
inline constexpr char MIBBO_DRIER[] = "ch_baby_dry_drier_";
// The drier plays it just for the first side of a touch. Later changes of side go through the
// animator's Move parameter.
inline constexpr char MIBBO_START[] = "_start";
// Follows the side that the touch ended on, so the drier builds this name before it clears that
// side.
inline constexpr char MIBBO_END[] = "_end";
inline constexpr char MIBBO_IDLE2[] = "ch_baby_idle_2";
inline constexpr char MIBBO_DRY_ENDING[] = "ch_baby_bathgame_ending";
inline constexpr char LOTION_DONE[] = "ch_baby_bathgame_lotion_complete";

// Other states.
inline constexpr char TOY_TOUCH[] = "touch";
inline constexpr char DUCK_ANIM[] = "ani_bathroom_rubberduck";
inline constexpr char DUCK_LEAD_ANIM[] = "ani_bathroom_rubberduck_touch_lead";
inline constexpr char TUTORIAL_ZIGZEG[] = "ani_dragfinger_bathgame_02";
inline constexpr char TUTOTIAL_SLICE[] = "ani_dragfinger_bathgame_01";
inline constexpr char TAP_HOT[] = "ani_bath_tap_hot";
inline constexpr char TAP_COLD[] = "ani_bath_tap_cold";
/// The rinse effect's one state, whose end takes it away.
inline constexpr char kRinseState[] = "rinse";

// Music.
inline constexpr char BATH_BGM[] = "bath bgm";
inline constexpr char DRY_BGM[] = "dry room bgm";

// Effects.
inline constexpr char BUTTON[] = "button";
inline constexpr char BUBBLE_START[] = "bubble_start";
inline constexpr char CLAP1[] = "clap1";
inline constexpr char CLEAR_QEL[] = "clear qel";
inline constexpr char COLD_FREEZING[] = "cold freezing";
inline constexpr char COLOR_CHANGE[] = "color change";
inline constexpr char DIVING[] = "diving";
inline constexpr char DUCK[] = "dryroom duck";
inline constexpr char ERASER[] = "eraser";
inline constexpr char FREEZING[] = "freezing";
inline constexpr char HAIR_DONE[] = "hair done";
inline constexpr char LOTION[] = "lotion";
inline constexpr char LOTION_TOUCH[] = "lotion touch";
inline constexpr char LOTION_APPEAR[] = "lotion appear";
inline constexpr char RIDE[] = "ride";
inline constexpr char RUB[] = "rub";
inline constexpr char SHOWER[] = "shower";
inline constexpr char SOAP_BUBBLE_POP[] = "soap bubble pop";
inline constexpr char SOAP_BUBBLES[] = "soap bubbles";
inline constexpr char SPLASH[] = "splash";
inline constexpr char SPONGE[] = "sponge";
inline constexpr char TOUCH_MOVER[] = "touch_mover";
inline constexpr char TRANSITION[] = "transition";
// The drier's loop. It goes through EnableRepeatSound, so each start needs a stop when the touch
// ends or Mibbo is dry.
inline constexpr char VACUUM[] = "Vacuum";
inline constexpr char WASHBASIN[] = "washbasin";
inline constexpr char WATER_GUN[] = "water gun";
inline constexpr char WATER_GUN_START[] = "water gun_start";
inline constexpr char BRUSH_HMM[] = "brush_hmm";
inline constexpr char BRUSH_OH2[] = "brush_oh2";
inline constexpr char PRESENT[] = "present";
inline constexpr char ZUV_OHH[] = "zuv_ohh";
inline constexpr char ZUV_FACETIME[] = "zuv_facetime";
inline constexpr char HOT[] = "hot2";
// A clip's name and not a count. It sounds together with the LOTION_DONE state.
inline constexpr char LOTION_DONE_SOUND[] = "4";
inline constexpr char BUBBLE_DONE[] = "bubble end";
inline constexpr char BUBBLE_REMOVE_DONE[] = "ending_touch";

// Voices.
inline constexpr char BATH_BUBBLY[] = "01.bath_bubbly";
// Like the other voices it needs `loc` in PlaySound, or the name is taken for an effect's.
inline constexpr char BATH_UMM1[] = "02.bath_umm1";
inline constexpr char BATH_UMM2[] = "02.bath_umm2";
inline constexpr char BATH_COLD[] = "03.bath_cold";
inline constexpr char BATH_ENDING[] = "bath_ending";

}  // namespace mibbo::games::bath::BathGameNames
