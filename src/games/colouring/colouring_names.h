#pragma once

// The names that the colouring game's code and content share: its modes, its tools, the keys of its bus and
// the sounds it looks up.

#include "engine/core/enum_names.h"

namespace mibbo::games::colouring {

/// What a paper does with a touch.
enum class PaintStatus { NONE, PAINTING, ERASING };
MIBBO_ENUM(PaintStatus, NONE, PAINTING, ERASING);

/// How a pen lays its stamps along a stroke.
enum class PenShape { Pen, Fill, Glitter };
MIBBO_ENUM(PenShape, Pen, Fill, Glitter);

enum class DrawToolType { Crayon, WaterColor, Glitter, Stickers, Eraser, None };
MIBBO_ENUM(DrawToolType, Crayon, WaterColor, Glitter, Stickers, Eraser, None);

/// The keys of the game's bus.
namespace ColouringKeys {

inline constexpr char SetDrawColor[] = "SetDrawColor";
inline constexpr char SetDrawBrush[] = "SetDrawBrush";
inline constexpr char SetPenShape[] = "SetPenShape";
inline constexpr char SliderValueChange[] = "SliderValueChange";
inline constexpr char SetEraserSize[] = "SetEraserSize";
inline constexpr char ClosePaper[] = "ClosePaper";
inline constexpr char OpenPaper[] = "OpenPaper";
inline constexpr char SaveToHistory[] = "SaveToHistory";
inline constexpr char SetUnReBtnState[] = "SetUnReBtnState";
inline constexpr char SelectDrawType[] = "SelectDrawType";
inline constexpr char CheckSelectCommonColorPenBtn[] = "CheckSelectCommonColorPenBtn";

}  // namespace ColouringKeys

/// Names in the game's sound table.
namespace ColouringSoundNames {

inline constexpr char Crayon[] = "coloring_crayon";
inline constexpr char WaterColor[] = "coloring_paint";
inline constexpr char Glitter[] = "coloring_glitter";
inline constexpr char Eraser[] = "coloring_eraser";
inline constexpr char Pick[] = "coloring_pick";
inline constexpr char Undo[] = "coloring_undo";
inline constexpr char Save[] = "coloring_save";
inline constexpr char Dance[] = "coloring_dance";
inline constexpr char Page[] = "coloring_page";
inline constexpr char StickerApply[] = "coloring_sticker_apply";
inline constexpr char Clouds[] = "coloring_clouds";
inline constexpr char Reveal[] = "coloring_reveal";

}  // namespace ColouringSoundNames

}  // namespace mibbo::games::colouring
