#pragma once

#include "engine/core/json.h"

namespace mibbo::drive {

/// Runs and draws that many frames, waiting for each, and answers with what they cost.
Json::Object MeasureFrames(int frames);

}  // namespace mibbo::drive
