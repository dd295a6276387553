#pragma once

// The names that the tooth-brushing game's code shares with its content.

#include <array>

namespace mibbo::games::brushing {

namespace BrushAnimationParameter {

inline constexpr char InteractiveObjTag[] = "Target";
inline constexpr char ToothBrushObjName[] = "pr_toothpaste";
inline constexpr char ToothPasteTouchTrigger[] = "DoTapBrush";
inline constexpr char ToothPasteTouchHighTrigger[] = "DoTapHigh";
inline constexpr char ToothZuvLowReactionTrigger[] = "DoReactionLow";
inline constexpr char ToothZuvMiddleReactionTrigger[] = "DoReactionMiddle";
inline constexpr char ToothZuvHighReactionTrigger[] = "DoReactionHigh";
inline constexpr char ToothZuvIdleReactionTrigger[] = "DoIdle";
/// A press of this long, give or take the offset, puts just enough paste on the brush.
inline constexpr float ProperBrushPasteTime = 1.5f;
inline constexpr float BrushPasteTimeOffset = 0.5f;

}  // namespace BrushAnimationParameter

namespace BrushGameSoundData {

inline constexpr char SHOW[] = "show";
inline constexpr char SHOW_TOOTHPASTE[] = "show toothpaste";
inline constexpr char PUSH_TOOTHPASTE[] = "toothpaste";
inline constexpr char TRANSITION[] = "transition";
inline constexpr char BRUSH[] = "brush";
inline constexpr char ENDING[] = "ending";
inline constexpr char GARGLE[] = "Gargle";
inline constexpr char SHINE[] = "shine";
inline constexpr char AK4[] = "ak4";
inline constexpr char BLING[] = "bling";
inline constexpr char BOING3[] = "boing3";
inline constexpr char SPLASH[] = "splash";
inline constexpr char BGM[] = "brushing bgm";

}  // namespace BrushGameSoundData

/// The spoken lines by their place in the voice table.
enum class LocBrushSoundData {
    BRUSHTIME,
    STRAWBERRY,
    MINT,
    CHOCOLATE,
    RAINBOW,
    HMM,
    PERFECTSQUEEZE,
    OH,
    TOVO,
    UMM,
    DOINGGREAT,
    LITTLEMORE,
    LEFTSIDE,
    JUSTALITTLE,
    ALMOST,
    SPARKLY,
    LOOK,
};

/// The voice table's lines, in the order of LocBrushSoundData.
inline constexpr std::array<const char*, 17> kVoiceLines{
    "brush_brushtime", "brush_strawberry", "brush_mint",   "brush_chocolate", "brush_rainbow", "brush_hmm",
    "brush_perfect",   "brush_oh",         "brush_tovo",   "brush_umm",       "brush_great",   "brush_more",
    "brush_left",      "brush_little",     "brush_almost", "brush_sparkly",   "brush_look",
};

inline constexpr const char* VoiceLine(LocBrushSoundData line) {
    return kVoiceLines[static_cast<std::size_t>(line)];
}

inline constexpr char SCENE_NAME[] = "BathRoom_Ingame_Brush_Scene";

}  // namespace mibbo::games::brushing
