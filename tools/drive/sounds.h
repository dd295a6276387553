#pragma once

#include "engine/core/json.h"

namespace mibbo::drive {

/// The reply to `sounds`: every clip that a source plays now, however softly.
Json::Object DescribeSounds();

}  // namespace mibbo::drive
