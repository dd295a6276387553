/*
 * Converts colours by splitting the hue circle into six sectors, in each of which one channel is
 * highest, one lowest and one moves between them.
 */
#include "engine/core/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace mibbo {

Color HsvToColor(Hsv hsv) {
    const float h = std::clamp(hsv.h, 0.f, 1.f) * 6.f;
    const float s = std::clamp(hsv.s, 0.f, 1.f);
    const float v = std::clamp(hsv.v, 0.f, 1.f);
    // A hue of 1 gives h = 6, which wraps to sector 0 with f = 0, so red.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

Hsv ColorToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    Hsv hsv{.h = 0, .s = high > 0 ? range / high : 0, .v = high};
    // A grey has no hue, and range would be a zero divisor below.
    if (range <= 0) return hsv;
    float h;
    if (high == color.r) {
        h = (color.g - color.b) / range;
    } else if (high == color.g) {
        h = 2 + (color.b - color.r) / range;
    } else {
        h = 4 + (color.r - color.g) / range;
    }
    h /= 6;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.083, so 0.917.
    hsv.h = h < 0 ? h + 1 : h;
    return hsv;
}

}  // namespace mibbo
