#pragma once

// Eases map progress, from 0 to 1, to how far along a value is. All give exactly 0 at 0 and 1 at 1; some go
// beyond on the way.

#include "engine/core/enum_names.h"

namespace mibbo {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
MIBBO_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

/// Makes the back eases go a tenth too far.
inline constexpr float kUsualOvershoot = 1.70158f;

/// `progress` is clamped to 0..1. Only the back eases use `overshoot`.
float Eased(Ease ease, float progress, float overshoot = kUsualOvershoot);

}  // namespace mibbo
