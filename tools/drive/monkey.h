#pragma once

#include "drive/hand.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace mibbo::drive {

/// Plays like a two-year-old for that much game time. Answers with `gestures` and `scenes`.
Json::Object PlayMonkey(Hand& hand, Random& random, double seconds);

}  // namespace mibbo::drive
