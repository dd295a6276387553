/*
 * Converts between Hsv and Color in both directions and compares the results with a table of known
 * pairs. Hue, saturation and value run from 0 to 1, so a sixth of a turn is 1/6.
 */
#include "engine/core/color_hsv.h"

#include <gtest/gtest.h>

namespace mibbo {
namespace {

void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_EQ(a.a, b.a);
}

TEST(ColorHsv, TheRainbowGreysAndTheirWayBack) {
    const struct {
        Hsv hsv;
        Color color;
    } cases[] = {
        {{0, 1, 1}, {1, 0, 0, 1}},
        {{1.f / 6, 1, 1}, {1, 1, 0, 1}},
        {{2.f / 6, 1, 1}, {0, 1, 0, 1}},
        {{0.5f, 1, 1}, {0, 1, 1, 1}},
        {{4.f / 6, 1, 1}, {0, 0, 1, 1}},
        {{5.f / 6, 1, 1}, {1, 0, 1, 1}},
        {{0, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {{0, 0, 0}, {0, 0, 0, 1}},
        {{0.75f, 0.5f, 0.8f}, {0.6f, 0.4f, 0.8f, 1}},
    };
    // In the last row, hue 0.75 lies halfway through the fifth sixth. Blue is then the value 0.8,
    // green is 0.8 * (1 - 0.5) = 0.4, and red is halfway between them at 0.6.
    for (const auto& [hsv, color] : cases) {
        SCOPED_TRACE(color.ToHex());
        ExpectNear(HsvToColor(hsv), color);
        const Hsv back = ColorToHsv(color);
        EXPECT_NEAR(back.h, hsv.h, 1e-5f);
        EXPECT_NEAR(back.s, hsv.s, 1e-5f);
        EXPECT_NEAR(back.v, hsv.v, 1e-5f);
    }
}

TEST(ColorHsv, AHueOfOneIsRedAgainAndOutOfRangeIsClamped) {
    ExpectNear(HsvToColor({1, 1, 1}), {1, 0, 0, 1});
    // The hue is clamped to 0 and not wrapped: -0.5 wrapped round would be 0.5, which is cyan.
    ExpectNear(HsvToColor({-0.5f, 2, 3}), {1, 0, 0, 1});
    // Alpha is not a part of it.
    EXPECT_EQ(ColorToHsv({1, 0, 0, 0.2f}), (Hsv{0, 1, 1}));
}

}  // namespace
}  // namespace mibbo
