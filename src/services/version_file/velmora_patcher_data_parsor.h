#pragma once

#include <string>

#include "engine/core/routine.h"

namespace mibbo::services::VelmoraPatcherDataParsor {

/// Fills the VelmoraPatchDataContainer. A value of the wrong kind is logged and ends the parse at its key.
Routine ParsingPathcerDataFromText(std::string text);

}  // namespace mibbo::services::VelmoraPatcherDataParsor
