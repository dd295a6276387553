/*
 * Checks the flat physics: point, circle and ray queries, trigger and collision callbacks, and a
 * box that takes its size from a UI rectangle. Shapes are placed with Put, queried straight away
 * or after a Step, and contacts are read from a ContactLog.
 */
#include "engine/physics/flat/physics_2d.h"

#include <gmock/gmock.h>

#include "engine/physics/contact_log.h"
#include "engine/physics/flat/rigid_body_2d.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Physics2DTest = EngineTest;

TEST_F(Physics2DTest, QueriesAndTriggersRespectHollowsAtAnyScale) {
    for (const float scale : {0.0001f, 1.f, 300.f}) {
        SCOPED_TRACE(scale);
        SceneObject& canvas = SceneObject::Create("canvas");
        // The cup is a U: walls and floor 10 thick round a hollow from x 10 to 20, open at the
        // top.
        Put<PolygonCollider2D>("cup", {}, &canvas).points = {{0, 0},   {30, 0},  {30, 30}, {20, 30},
                                                             {20, 10}, {10, 10}, {10, 30}, {0, 30}};
        Put<CircleCollider2D>("badge", {5, 5, 0}, &canvas).radius = 2;
        auto& sticker = Put<BoxCollider2D>("sticker", {15, 20, 5}, &canvas);
        sticker.size = {4, 4};
        sticker.isTrigger = true;
        auto& log = sticker.Object().Add<ContactLog>();
        canvas.SetLocalScale(Vec3{scale});

        EXPECT_THAT(NamesOf(Physics2D::OverlapPoint(Vec2{6, 6} * scale)), ElementsAre("badge", "cup"));
        EXPECT_THAT(Physics2D::OverlapPoint(Vec2{15, 28} * scale), IsEmpty());
        // The circle is 5 from either wall and 4 from the sticker's top at y 22, so a radius of
        // 5.5 meets both.
        EXPECT_THAT(NamesOf(Physics2D::OverlapCircle(Vec2{15, 26} * scale, 5.5f * scale)),
                    ElementsAre("cup", "sticker"));
        EXPECT_THAT(NamesOf(Physics2D::AlongRay({Vec3{15, 20, -9} * scale})), ElementsAre("sticker"));

        Step();
        // The sticker spans x 13 to 17 inside the hollow and touches no wall.
        EXPECT_THAT(log.Take(), IsEmpty());
        sticker.size.x = 50;  // Right across, with no corner of either inside the other.
        Step();
        // Now it spans y 38 to 42, clear of the cup's rim at 30.
        sticker.Object().SetLocalPosition({15, 40, 0});
        Step();
        EXPECT_THAT(log.Take(), ElementsAre("enter cup", "exit cup"));
        // The next scale must not find this round's shapes.
        canvas.DestroyNow();
    }
}

TEST_F(Physics2DTest, ABodyLandsOnceAndKeepsItsDepth) {
    Put<BoxCollider2D>("ground", {0, -0.5f, 0}).size = {10, 1};
    SceneObject& crate = Put<BoxCollider2D>("crate", {0, 3, 7}).Object();
    crate.Add<RigidBody2D>();
    auto& log = crate.Add<ContactLog>();
    RunFor(3);
    // The ground's top is at 0, so the crate's middle rests half a unit above it.
    EXPECT_LT(glm::distance(crate.Position(), {0, 0.5f, 7}), 0.03f);
    EXPECT_THAT(log.Take(), ElementsAre("land ground"));
}

TEST_F(Physics2DTest, ABoxWithoutASizeFollowsItsRectangle) {
    SceneObject& card = Put<BoxCollider2D>("card", {}).Object();
    UiRect& rect = card.Add<UiRect>();
    rect.SetPivot({0, 0});
    rect.SetSize({40, 20});
    EXPECT_THAT(NamesOf(Physics2D::OverlapPoint({38, 18})), ElementsAre("card"));
    // With the pivot at the lower left corner the card covers x 0 to 40; a centred one would cover
    // -2.
    EXPECT_THAT(Physics2D::OverlapPoint({-2, 5}), IsEmpty());
    rect.SetSize({30, 20});
    EXPECT_THAT(Physics2D::OverlapPoint({38, 18}), IsEmpty());
}

}  // namespace
}  // namespace mibbo
