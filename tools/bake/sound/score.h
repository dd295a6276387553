#pragma once

#include "bake/sound/wave.h"
#include "engine/core/json.h"

namespace mibbo::bake {

/// Plays a score (content/docs/sound.md): stereo, balanced but not yet levelled. Unless the score
/// says `loop: false`, the wave is exactly its bars long and its last notes ring into its start.
Wave PerformScore(const Json& score);

}  // namespace mibbo::bake
