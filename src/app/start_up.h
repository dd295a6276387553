#pragma once

#include "app/options.h"

namespace mibbo::app {

/// Begins the run: at the intro, or where --scene or --game says. Throws for a place that does not exist.
void StartUp(const Options& options);

/// No load or transition is running, and the scene takes touches or a panel waits for one.
bool IsIdle();

}  // namespace mibbo::app
