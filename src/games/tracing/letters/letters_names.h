#pragma once

// Names that the letters' code and content share: the clips of the game's sound table, tags, the objects
// found by name, and the bus messages among the game's own parts.

#include <string_view>

namespace mibbo::games::letters {

namespace LetterSounds {
inline constexpr std::string_view ToolAppear = "tool_appear";
inline constexpr std::string_view StrokeDone = "tracec_end";
inline constexpr std::string_view LetterDone = "tracec_done";
inline constexpr std::string_view Dots = "tracec_dot";
inline constexpr std::string_view BoardChoice = "object";
}  // namespace LetterSounds

inline constexpr std::string_view TracingPointTag = "TracingPoint";
inline constexpr std::string_view BackgroundTag = "Background";
inline constexpr std::string_view LetterTag = "Letter";

inline constexpr std::string_view LetterManagerName = "LetterManager";
inline constexpr std::string_view LetterGameMasterName = "LetterGameMaster";
inline constexpr std::string_view PlayableCanvasName = "PlayableCanvas";
inline constexpr std::string_view BGCanvasName = "BGCanvas";

inline constexpr char CloseLetterGame[] = "CloseLetterGame";
inline constexpr char SetBGMessage[] = "SetBG";

/// The only key that leads in, from the baby room's letter board, the tablet and a speech bubble.
inline constexpr std::string_view LetteringShapeData = "LetteringShapeData";
inline constexpr std::string_view HomeScene = "BabyRoom_Space_Scene";

}  // namespace mibbo::games::letters
