#pragma once

#include <vector>

#include "engine/physics/contact_tracker.h"

namespace mibbo {

/// Moves the flat bodies by one physics step, and returns what is pressed together.
std::vector<Touching> StepBodies2D();

}  // namespace mibbo
