/*
 * Computes an ease by splitting its enum number into a family and a side. Just the ease-in shape
 * of each family is written out; the out and in-out sides mirror it.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace mibbo {
namespace {

// After Linear, the enum lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
// The order must match the enum's, since the remainder by 3 is cast to this.
enum class Side { In, Out, InOut };

/// A fall and three ever smaller bounces, each a parabola under the same gravity.
float Drop(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, which makes 2.75.
    constexpr float kFalls = 2.75f;
    const float time = t * kFalls;
    const auto arc = [time](float top, float height) { return (time - top) * (time - top) + 1 - height; };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 1.f / 4);
    if (time < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        case Family::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress, float overshoot) {
    // The ends are answered here because some formulas miss them: the exponential one gives about
    // 0.001 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // `OutBack` is number 14, so its index is 13: family 4, `Back`, and side 1, `Out`.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / 3), t, overshoot); };
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return in(progress);
        case Side::Out: return 1 - in(1 - progress);
        // For `InOutQuad` at 0.75 the second half takes `in(0.5)`, 0.25, and gives 1 - 0.125 =
        // 0.875.
        case Side::InOut: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
    return progress;
}

}  // namespace mibbo
