#pragma once

// Names that the shapes' code and content share.

#include <string_view>

namespace mibbo::games::shapes {

/// The clips of the game's sound table, one for each of its sound hooks.
namespace ShapeSounds {
inline constexpr std::string_view Trans = "shape_trans";
inline constexpr std::string_view Start = "shape_start";
inline constexpr std::string_view Popup = "shape_popup";
inline constexpr std::string_view Appear = "shape_appear";
inline constexpr std::string_view ToolAppear = "shape_tool_appear";
inline constexpr std::string_view TracingTouch = "shape_touch";
inline constexpr std::string_view TracingDone = "shape_done";
inline constexpr std::string_view TracingEnding = "shape_ending";
inline constexpr std::string_view TracingOut = "shape_out";
inline constexpr std::string_view End01 = "shape_end01";
inline constexpr std::string_view End02 = "shape_end02";
}  // namespace ShapeSounds

/// The layer of the lines' colliders, over which a handle may be pulled.
inline constexpr std::string_view TracingLineLayer = "TracingLine";

}  // namespace mibbo::games::shapes
