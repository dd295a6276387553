#pragma once

#include "engine/core/signal.h"

namespace mibbo::video::VideoEvents {

/// A film has played to its end, wherever it was started from.
Signal<>& FilmWatched();

}  // namespace mibbo::video::VideoEvents
