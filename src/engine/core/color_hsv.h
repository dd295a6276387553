#pragma once

// Hue, saturation and value, each from 0 to 1, as a colour picker shows them: the hue goes round the
// rainbow from red, the saturation from grey to full, the value from black to bright.

#include "engine/core/math.h"

namespace mibbo {

struct Hsv {
    float h = 0, s = 0, v = 1;
    bool operator==(const Hsv&) const = default;
};

/// Opaque. A hue of 1 is red again, as 0 is; values outside 0 to 1 are clamped.
Color HsvToColor(Hsv hsv);
/// Alpha is dropped. A grey has hue 0 and saturation 0; black has value 0 and the rest 0 too.
Hsv ColorToHsv(Color color);

}  // namespace mibbo
