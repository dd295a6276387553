/*
 * Samples Perlin noise along a line and checks its range, its smoothness and that equal input
 * gives equal output.
 */
#include <gtest/gtest.h>

#include "engine/core/noise.h"

namespace mibbo {
namespace {

TEST(Noise, PerlinStaysWithinItsRangeDriftsSmoothlyAndRepeatsItself) {
    float lowest = 1, highest = 0, widestStep = 0;
    // The walk covers x from 0.05 to 20.04 in steps of 0.01, with y held between whole numbers.
    float before = Noise::Perlin(0.05f, 3.3f);
    for (int i = 1; i < 2000; ++i) {
        const float x = 0.05f + i * 0.01f;
        const float now = Noise::Perlin(x, 3.3f);
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        widestStep = std::max(widestStep, std::abs(now - before));
        before = now;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.3f) << "it varies";
    EXPECT_LT(widestStep, 0.05f) << "and does not jump";
    EXPECT_EQ(Noise::Perlin(1.7f, -2.25f), Noise::Perlin(1.7f, -2.25f));
    // Gradient noise vanishes where both coordinates are whole, which leaves the middle of the
    // range.
    EXPECT_FLOAT_EQ(Noise::Perlin(3, 7), 0.5f);
    EXPECT_NE(Noise::Perlin(0.3f, 0.6f), Noise::Perlin(10.3f, 0.6f));
}

}  // namespace
}  // namespace mibbo
