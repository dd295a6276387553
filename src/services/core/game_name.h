/*
 * Lists the games, with None as the zero value, and repeats the names in MIBBO_ENUM, which must be
 * kept in step.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace mibbo::services::CommonConstant {

enum class GameName {
    None,
    Tracing,
    Coloring,
    Organizing,
    Cooking,
    Washing,
    Dressup,
    ToycarWash,
    Bathe,
    Brushing,
    Camera
};
MIBBO_ENUM(GameName, None, Tracing, Coloring, Organizing, Cooking, Washing, Dressup, ToycarWash, Bathe,
           Brushing, Camera);

}  // namespace mibbo::services::CommonConstant
