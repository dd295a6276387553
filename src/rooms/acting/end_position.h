#pragma once

#include "shell/transition/player_position_data.h"

namespace mibbo::rooms {

// Poses in the world for Mibbo: where an interaction has him stand, and where a prop brings him first.
using EndPosition = shell::PlayerPositionData;
using TeleportData = shell::PlayerPositionData;

}  // namespace mibbo::rooms
