/*
 * Checks a pool that lends scene objects by name, and a car that drives through a list of stops.
 * The tests build small scenes of their own, then advance the app by frames or seconds and read
 * back counts and positions.
 */
#include "engine/assets/assets.h"
#include "games/tracing/letters/object_pool.h"
#include "games/tracing/letters/tracing_car_move.h"
#include "support/app_test.h"

namespace mibbo::games::letters {
namespace {

using LetterPool = AppTest;

TEST_F(LetterPool, LendsBeyondItsStartAndQueuesWhatComesBackOnlyInTheNextFrame) {
    ObjectPool& pool = SceneObject::Create("pool").Add<ObjectPool>([](ObjectPool& made) {
        made.templates = {Assets::Load<Template>("games/tracing/letters/roadline")};
    });
    EXPECT_EQ(pool.Idle("roadline"), 1);
    SceneObject* first = pool.Get("roadline");
    SceneObject* second = pool.Get("roadline");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->IsActive());

    pool.Return("roadline", first);
    pool.Return("roadline", second);
    // Both returned objects are still queued at this point, so the Get below has to hand out a
    // third one. After the steps two are idle, and the third is still lent.
    EXPECT_EQ(pool.Idle("roadline"), 0);
    EXPECT_NE(pool.Get("roadline"), first);
    Step(2);
    EXPECT_EQ(pool.Idle("roadline"), 2);

    // Nothing for a name that it does not know.
    EXPECT_EQ(pool.Get("no_such_thing"), nullptr);
    EXPECT_EQ(pool.Get(""), nullptr);
}

class CarPath : public AppTest {
protected:
    TracingCarMove& Car(std::initializer_list<Vec2> stops) {
        SceneObject& road = SceneObject::Create("road");
        SceneObject& car = SceneObject::Create("car", &road);
        // The car stays inactive while its stops are added; a test activates it once the list is
        // complete.
        car.SetActive(false);
        TracingCarMove& move = car.Add<TracingCarMove>();
        for (const Vec2& stop : stops) {
            SceneObject& point = SceneObject::Create("stop", &road);
            point.SetLocalPosition({stop, 0});
            move.pathPoints.push_back(point.Add<CarPointCtrl>());
        }
        return move;
    }
};

TEST_F(CarPath, DrivesFromWhereItStandsToEachPointInItsTime) {
    // A single stop gives no drive: the car stays at its origin and does not go to (5, 5).
    TracingCarMove& still = Car({{5, 5}});
    still.Object().SetActive(true);
    RunFor(1);
    EXPECT_EQ(Vec2(still.Object().LocalPosition()), Vec2(0));

    TracingCarMove& move = Car({{0, 0}, {300, 0}});
    move.Object().SetActive(true);
    RunFor(0.25);
    // A leg lasts half a second, so 0.25 s in, the car is about halfway: 150 of 300.
    EXPECT_NEAR(move.Object().LocalPosition().x, 150, 12);
    RunFor(0.3);
    EXPECT_EQ(move.Object().LocalPosition(), Vec3(300, 0, 200));

    // Four points at half a second each make 2 seconds.
    move.pathPoints.resize(4, move.pathPoints.back());
    EXPECT_FLOAT_EQ(move.GetAllTime(), 2);
}

}  // namespace
}  // namespace mibbo::games::letters
