#pragma once

// Things that the child has done, told by the layer where they happen to any layer above it.

#include <string_view>

#include "engine/core/signal.h"

namespace mibbo::shell::PlayEvents {

/// With the name of the prop's object.
Signal<std::string_view>& PropTouched();
/// The title character acts out a mood of the mood tab, whose key this passes.
Signal<std::string_view>& EmotionShown();

}  // namespace mibbo::shell::PlayEvents
