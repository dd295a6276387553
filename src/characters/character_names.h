#pragma once

#include <string_view>

namespace mibbo::characters {

inline constexpr std::string_view kPlayerTag = "Player";
/// The object that walks, and its child, the visible model.
inline constexpr std::string_view kPlayerName = "Player_mibbo";
inline constexpr std::string_view kPlayerModelName = "ch_mibi";
/// The state in which the title character stands and walks.
inline constexpr std::string_view kLocomotionState = "Locomotion";

}  // namespace mibbo::characters
