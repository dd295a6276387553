/*
 * Checks how Polyline reads corners from JSON, spaces points along them, and widens a line into a
 * band. The expected points are worked out by hand from simple shapes.
 */
#include "engine/core/polyline.h"

#include <gtest/gtest.h>

namespace mibbo {
namespace {

TEST(Polyline, ReadsPointsAndArcsThatGoOnFromEachOther) {
    // Five numbers make a circular arc: centre, radius, then start and end in degrees. This one
    // begins at (-100, 0), where the point before it lies.
    const std::vector<Vec2> corners =
        Polyline::FromJson(Json::Parse(R"([[-100, 0], {"arc": [0, 0, 100, 180, 360]}, [100, 200]])"));
    EXPECT_EQ(corners.front(), Vec2(-100, 0));
    EXPECT_EQ(corners.back(), Vec2(100, 200));
    // Half a turn anticlockwise from the left passes under the middle.
    const auto lowest = std::ranges::min_element(corners, {}, [](Vec2 corner) { return corner.y; });
    EXPECT_NEAR(lowest->x, 0, 1e-3f);
    EXPECT_NEAR(lowest->y, -100, 1e-3f);

    // With six numbers the arc has a radius for x and another for y, so it starts at (50, 0) and
    // ends at (0, 100).
    const std::vector<Vec2> oval = Polyline::FromJson(Json::Parse(R"([{"arc": [0, 0, 50, 100, 0, 90]}])"));
    EXPECT_NEAR(oval.front().x, 50, 1e-3f);
    EXPECT_NEAR(oval.back().y, 100, 1e-3f);
}

TEST(Polyline, RefusesWhatIsNoLine) {
    // No points, a single point, points of three numbers, an arc that is too short, and an unknown
    // key.
    for (const char* wrong :
         {"[]", "[[1, 2]]", "[[1, 2, 3], [4, 5]]", R"([{"arc": [0, 0, 1]}])", R"([{"bend": 3}])"})
        EXPECT_THROW(Polyline::FromJson(Json::Parse(wrong)), DataError) << wrong;
}

TEST(Polyline, SpacesPointsEvenlyFromEndToEndRoundCorners) {
    // 300 long, round a corner: 64 apart at most makes five even steps of 60.
    const std::vector<Vec2> points = Polyline::Spaced({{0, 0}, {200, 0}, {200, 100}}, 64);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points.front(), Vec2(0, 0));
    EXPECT_EQ(points.back(), Vec2(200, 100));
    // Point 3 is 180 along the line. Point 4 is 240 along, so 40 past the corner, and the corner
    // itself is not among the points.
    EXPECT_NEAR(glm::distance(points[3], Vec2(180, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(points[4], Vec2(200, 40)), 0, 1e-3f);
    EXPECT_EQ(Polyline::Spaced({{0, 0}, {10, 0}}, 64).size(), 2u);

    EXPECT_FLOAT_EQ(Polyline::HeadingAt(points, 0), 0);
    EXPECT_FLOAT_EQ(Polyline::HeadingAt(points, 5), 90);
}

TEST(Polyline, ABandRunsOutAlongTheLeftAndBackAlongTheRight) {
    const std::vector<Vec2> band = Polyline::Band({{0, 0}, {100, 0}}, 20);
    // The width is shared between the sides: 20 puts the edges at 10 and -10.
    EXPECT_EQ(band, (std::vector<Vec2>{{0, 10}, {100, 10}, {100, -10}, {0, -10}}));
}

}  // namespace
}  // namespace mibbo
