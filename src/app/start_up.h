#pragma once

#include "app/options.h"

namespace mibbo::app {

/// Throws std::invalid_argument when the scene or game that --scene or --game names does not exist. It needs
/// nothing but the installed content, so that a start refused for it has touched no data folder.
void CheckStart(const Options& options);

/// Begins the run: at the intro, or where --scene or --game says, which CheckStart has found to exist.
void StartUp(const Options& options);

/// No load or transition is running, and the scene takes touches or a panel waits for one.
bool IsIdle();

}  // namespace mibbo::app
