#pragma once

#include "engine/core/routine.h"

namespace mibbo::rewards {

/// Shakes the device for as long as an egg takes to burst.
Routine EggRumble(float seconds);

}  // namespace mibbo::rewards
