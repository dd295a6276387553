/*
 * Bakes a small room of walkable floor into a mesh, loads it into a scene and checks where points
 * sample to, where agents stand and which way they walk. The baked floor is the drawn one drawn in
 * by the agent radius of 0.3, so most expected positions lie 0.3 inside an edge or outside the
 * table. Later tests put moving obstacles on top of the baked mesh, or hand a floor plan straight
 * to the cell finder without baking files.
 */
#include "bake/navigation/walkable_cells.h"
#include "engine/assets/model.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_agent.h"
#include "support/baking_test.h"

namespace mibbo::bake {
namespace {

MATCHER_P2(IsNear, expected, tolerance,
           fmt::format("is near {}, {}, {}", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("is {}, {}, {}", arg.x, arg.y, arg.z);
    // The tolerance is a straight-line distance over three axes, so an error in height counts as
    // much as one along the floor.
    return glm::distance(arg, expected) <= tolerance;
}

/// A room of several tiles with a table in the middle, a ramp up to a landing, and an island.
class WalkingTest : public BakingTest {
protected:
    // Rectangles give two opposite corners as x and z. The ramp climbs from 0 at x 10 to 1 at x
    // 14, where the landing begins, and the island's near edge at z 7.5 leaves a gap of 2.5 to the
    // main floor.
    WalkingTest() {
        Put("room.walkable.yaml", R"(
radius: 0.3
floors:
  - rect: [-10, -5, 10, 5]
  - {rect: [10, -1, 14, 1], riseX: 1}
  - {outline: [[14, -2], [18, -2], [18, 2], [14, 2]], y: 1}
  - circle: [0, 9, 1.5]
obstacles:
  - rect: [-1, -2, 1, 2]
)");
        BakeCleanly();
        SceneObject::Create("room").Add<WalkableArea>().mesh = Assets::Load<WalkableMesh>("room");
    }

    static WalkAgent& PutAgent(Vec3 position) {
        SceneObject& object = SceneObject::Create("walker");
        object.SetPosition(position);
        return object.Add<WalkAgent>();
    }
};

TEST_F(WalkingTest, SamplingFindsTheFloorWithinReachOnly) {
    EXPECT_THAT(Navigation::Sample({5, 0.2f, 1}, 0.3f).value(), IsNear(Vec3(5, 0, 1), 0.001f));
    EXPECT_THAT(Navigation::Sample({5, 0, 4.9f}, 0.3f).value(), IsNear(Vec3(5, 0, 4.7f), 0.01f));
    EXPECT_THAT(Navigation::Sample({12, 0.5f, 0}, 0.3f).value(), IsNear(Vec3(12, 0.5f, 0), 0.05f));
    // The nearest floor is at 0, 0.25 down and 0.25 in from z 4.95 to 4.7, which makes about 0.35
    // and so exceeds the reach of 0.3.
    EXPECT_FALSE(Navigation::Sample({5, 0.25f, 4.95f}, 0.3f));
    // The middle of the table is 1.3 from the nearest floor: 1 to its side and 0.3 of clearance.
    EXPECT_FALSE(Navigation::Sample({0, 0, 0}, 1));
}

TEST_F(WalkingTest, AnAgentSnapsWhenEnabledOrMovedAndIsFreeWhileDisabled) {
    WalkAgent& agent = PutAgent({5, 1, 0});
    SceneObject& object = agent.Object();
    EXPECT_THAT(object.Position(), IsNear(Vec3(5, 0, 0), 0.001f));

    object.SetPosition({-5, 0, 5.5f});
    // A position set from outside is corrected in the next step, whereas enabling, Move and Warp
    // act at once.
    Step();
    EXPECT_THAT(object.Position(), IsNear(Vec3(-5, 0, 4.7f), 0.01f));
    // The step would end at z 5.7, so the edge takes away the z part and the agent slides along x.
    agent.Move({1, 0, 1});
    EXPECT_THAT(object.Position(), IsNear(Vec3(-4, 0, 4.7f), 0.01f));

    agent.SetEnabled(false);
    // This spot is inside the table's footprint and above the floor, so an agent that still
    // snapped would be noticed.
    object.SetPosition({0.8f, 1, 0});
    Step();
    EXPECT_EQ(object.Position(), Vec3(0.8f, 1, 0));
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    agent.SetEnabled(true);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1.3f, 0, 0), 0.01f));

    EXPECT_FALSE(agent.Warp({0, 0, -30}));
    // A warp that finds no floor reports failure but still leaves the object at the place asked
    // for.
    EXPECT_EQ(object.Position(), Vec3(0, 0, -30));
}

TEST_F(WalkingTest, AnAgentKnowsItsDistanceAtOnceAndWalksRoundAndUp) {
    WalkAgent& agent = PutAgent({-5, 0, 0});
    agent.speed = 5;
    ASSERT_TRUE(agent.SetDestination({16, 1, 0}));
    // The way is about 4.4 to the table's corner, 2.6 along its side, 8.8 to the ramp and 6 up to
    // the goal. At speed 5 that takes some 4.4 seconds, which the time limits below enclose.
    EXPECT_NEAR(agent.RemainingDistance(), 21.9f, 0.3f);
    while (agent.HasPath() && Time::Now() < 5) {
        Step();
        const Vec3 at = agent.Object().Position();
        ASSERT_FALSE(std::abs(at.x) < 1.1f && std::abs(at.z) < 2.1f);
        // The expected height follows the ramp: 0 up to x 10, 0.5 at x 12 and 1 from x 14 on.
        ASSERT_NEAR(at.y, Clamp01((at.x - 10) / 4), 0.05f);
    }
    EXPECT_GT(Time::Now(), 4.3);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(16, 1, 0), 0.02f));
    EXPECT_EQ(agent.RemainingDistance(), 0);

    // A destination that can't be reached is still accepted, and the path then ends at the
    // reachable point nearest to it.
    ASSERT_TRUE(agent.SetDestination({0, 0, 9}));
    EXPECT_TRUE(RunUntil([&] { return !agent.HasPath(); }));
    EXPECT_NEAR(agent.Object().Position().z, 4.7f, 0.01f)
        << "it should stop at the edge that faces the island";
}

TEST_F(WalkingTest, AnObstacleTurnsAWalkerAsideUntilItIsSwitchedOff) {
    WalkAgent& agent = PutAgent({3, 0, 0});
    agent.SetDestination({9, 0, 0});
    auto& slide = SceneObject::Create("slide").Add<WalkObstacle>();
    slide.size = {6, 1, 1};
    // Turned by 90 degrees, the long side lies along z from -3 to 3 across the straight way. The
    // detour is roughly 9.5 long instead of 6.
    slide.Object().SetPose({6, 0, 0}, FromEuler({0, 90, 0}));
    EXPECT_GT(agent.RemainingDistance(), 9);
    slide.SetEnabled(false);
    // No step runs in between, so asking for the distance must already take the changed obstacle
    // into account.
    EXPECT_NEAR(agent.RemainingDistance(), 6, 0.01f);
}

TEST_F(WalkingTest, ACrowdedRoomKeepsItsOpenFloorAndNoMore) {
    Random random(3);
    // Points stay at least 1 away from the room's outer edges, so only the furniture decides
    // whether they are floor.
    const auto anywhere = [&] { return Vec3{random.Range(-9.f, 9.f), 0, random.Range(-4.f, 4.f)}; };
    for (int layout = 0; layout < 20; ++layout) {
        SceneObject& furniture = SceneObject::Create("furniture");
        // This is the table again, here as a corner with a width and depth rather than as two
        // corners.
        std::vector outlines{Outline::Rectangle({-1, -2, 2, 4})};
        for (int count = 0; count < 20; ++count) {
            auto& obstacle = SceneObject::Create("prop", &furniture).Add<WalkObstacle>();
            obstacle.size = {random.Range(0.2f, 2.f), 1, random.Range(0.2f, 1.f)};
            obstacle.round = count % 3 == 0;
            obstacle.Object().SetPose(anywhere(), FromEuler({0, random.Range(0.f, 360.f), 0}));
            // The footprint must be read after the pose is set, because it is in world space.
            outlines.push_back(obstacle.WorldFootprint().outline);
        }
        for (int probe = 0; probe < 200; ++probe) {
            const Vec3 point = anywhere();
            float room = kInfinity;
            for (const Outline& outline : outlines)
                room = std::min(room, outline.DistanceTo({point.x, point.z}));
            // Points within 0.2 of the 0.3 clearance are skipped, since the outcome there hangs on
            // how finely outlines are followed.
            if (room > 0.1f && room < 0.5f) continue;
            // The tiny reach asks whether the point itself is floor, not whether some floor is
            // near.
            ASSERT_EQ(Navigation::Sample(point, 0.001f).has_value(), room > 0.3f) << layout << ", " << room;
        }
        // The props must be gone before the next layout, whose list of outlines doesn't know them.
        furniture.DestroyNow();
    }
}

TEST_F(WalkingTest, AModelsUpwardFacesAreFloor) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0.5f, 0}, {0, 0.5f, 9}, {9, 0.5f, 0}};
    // This winding makes the normal point up; the reverse order would give a face that is no
    // floor.
    mesh->indices = {0, 1, 2};
    Model model;
    model.nodes.push_back({.mesh = mesh});
    FloorPlan plan;
    plan.AddModel(model);
    const WalkablePolygons polygons(*FindWalkableCells(plan), {});
    EXPECT_THAT(polygons.Nearest({2, 0, 2}, 1).value(), IsNear(Vec3(2, 0.5f, 2), 0.001f));
    // The slanted edge runs where x + z is 9, about 3.5 away from this point.
    EXPECT_FALSE(polygons.Nearest({7, 0.5f, 7}, 1));
}

TEST_F(WalkingTest, AFloorTooNarrowToStandOnIsRefused) {
    // No radius is given, so the default applies, and the plank is refused because its depth of
    // 0.4 is less than twice that.
    Put("plank.walkable.yaml", "floors: [{rect: [0, 0, 5, 0.4]}]");
    EXPECT_THAT(BakeAll().refusals, testing::ElementsAre(testing::HasSubstr("plank.walkable.yaml:1:")));
}

}  // namespace
}  // namespace mibbo::bake
