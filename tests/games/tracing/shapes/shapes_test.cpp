/*
 * Plays the shape tracing game with a simulated finger: the handle is dragged along an outline,
 * and the tests read its position, the stamps left behind it and the sounds traced. The fixture
 * launches the game and waits until its manager reports that it is ready, because the helpers
 * dereference the manager and its current line without a check. They look both up afresh at each
 * call, so after a line is finished they speak of the next one.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/tracing/shapes/tracing_game_manager.h"
#include "games/tracing/shapes/tracing_handle_controller.h"
#include "games/tracing/shapes/tracing_line_controller.h"
#include "games/tracing/shapes/tracing_object_controller.h"
#include "support/app_test.h"

namespace mibbo::games::shapes {
namespace {

class Shapes : public AppTest {
protected:
    void SetUp() override {
        options.game = "ShapeGameData";
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return Game() && Game()->CheckState(); }));
    }

    static TracingGameManager* Game() { return TracingGameManager::Instance().Get(); }
    static TracingLineController& Line() { return *Game()->tracingObj->curLineController; }
    static SceneObject& Handle() { return *Line().handle; }
    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
    static Vec2 OnScreen(const SceneObject& object) { return OnScreen(object.Position()); }
    static int Stamps() { return Line().lineCollider->ChildCount(); }
    /// A point of the apple's first line, the left half of a circle from its top, `degrees` round from there.
    static Vec2 AlongTheApple(float degrees) {
        const SceneObject& line = Line().Object();
        // The angle starts at the top and grows anticlockwise: 0 degrees gives (0, 210), 90 gives
        // (-230, -20) at the far left, and 180 gives (0, -250) at the bottom.
        const float angle = glm::radians(90 + degrees);
        return OnScreen(line.ToWorld({230 * std::cos(angle), -20 + 230 * std::sin(angle), 0}));
    }
};

TEST_F(Shapes, TheHandleFollowsAFingerAlongItsLineAndReachingTheStarShowsTheNextLine) {
    // Empties the sounds traced so far, so that the check further down sees just those of this
    // drag.
    TakeTraced("sound");
    hand.Down(OnScreen(Handle()));
    // Eighteen moves of 10 degrees keep the finger close to the handle; one large jump would make
    // it let go.
    for (float degrees = 10; degrees <= 180; degrees += 10) hand.Move(AlongTheApple(degrees), 0.05);
    Step(2);
    EXPECT_FALSE(Line().target->IsActiveSelf());
    EXPECT_GT(Stamps(), 5);
    hand.Up();
    EXPECT_THAT(TakeTraced("sound"), testing::IsSupersetOf({"shape_touch", "shape_done"}));

    const Ref<SceneObject> second = Game()->tracingObj->listTracingLines[1];
    ASSERT_TRUE(RunUntil([&] { return second->IsActive(); }, 2));
    EXPECT_EQ(&Line().Object(), second.Get());
    EXPECT_TRUE(Game()->tracingObj->listTracingLines[0]->FindChild("done")->IsActive());
    EXPECT_EQ(Game()->tracingObj->listTracingLines[0]->FindChild("band")->ChildCount(), 0)
        << "its fill is cleared";
}

TEST_F(Shapes, AFingerThatRunsOffTheHandleLetsGoOfItUntilLifted) {
    const Vec3 start = Handle().Position();
    hand.Down(OnScreen(Handle()));
    // A jump of 1.2 units within a sixtieth of a second is enough to lose the handle, while the
    // 0.9 units used in the next test are not.
    hand.Move(OnScreen(start + Vec3{-1.2f, 0, 0}), 1.0 / 60);
    Step(2);
    EXPECT_FALSE(Game()->IsHandleTouched);
    // Back along the line, it no longer pulls.
    hand.Move(AlongTheApple(15), 0.2);
    Step(2);
    EXPECT_EQ(Handle().Position(), start);
    hand.Up();

    // A new press on the handle takes hold again, and the same move that did nothing before now
    // pulls it.
    hand.Down(OnScreen(Handle()));
    hand.Move(AlongTheApple(15), 0.2);
    Step(2);
    EXPECT_NE(Handle().Position(), start);
}

TEST_F(Shapes, BesideTheLineTheHandleStaysAndNothingIsStamped) {
    const Vec3 start = Handle().Position();
    hand.Down(OnScreen(Handle()));
    Step(2);
    // Counted after the press, so a stamp made by the press itself does not disturb the
    // comparison.
    const int stamped = Stamps();
    // At once inward, towards the apple's middle, off the line but nearer than the distance that lets go.
    hand.Move(OnScreen(start + Vec3{0, -0.9f, 0}), 1.0 / 60);
    Step(2);
    EXPECT_EQ(Handle().Position(), start);
    EXPECT_EQ(Stamps(), stamped);
    EXPECT_TRUE(Game()->IsHandleTouched);
}

TEST_F(Shapes, WhileTouchesAreBannedNoHandleReacts) {
    Game()->IsTouchBan = true;
    TakeTraced("sound");
    const Vec3 start = Handle().Position();
    hand.Drag({OnScreen(Handle()), AlongTheApple(20), AlongTheApple(40)}, 0.5);
    EXPECT_EQ(Handle().Position(), start);
    EXPECT_EQ(Stamps(), 0);
    EXPECT_THAT(TakeTraced("sound"), testing::Not(testing::Contains("shape_touch")));
}

TEST_F(Shapes, EachFinishedFruitSaysItsOwnNameAndTheNextComes) {
    for (const char* name : {"shape_apple", "shape_carrot"}) {
        // Taken anew in each round, since the manager puts another object in tracingObj when a
        // fruit is finished.
        TracingObjectController& fruit = *Game()->tracingObj;
        ASSERT_TRUE(fruit.Object().Name().starts_with(name));
        TakeTraced("sound");
        // Each line done at once, as its handle reaching its star does.
        for (const Ref<SceneObject>& line : fruit.listTracingLines) {
            // CheckTracingEnd acts on the line that is current, so the test first waits until this
            // line has become so.
            ASSERT_TRUE(RunUntil(
                [&] { return fruit.curLineController && &fruit.curLineController->Object() == line.Get(); },
                3));
            fruit.CheckTracingEnd();
        }
        // The wait accepts a moment with no object at all, then ends once the name differs. The
        // sounds are read after it, so for the apple they must include "shape_apple_en".
        ASSERT_TRUE(RunUntil(
            [&] { return Game()->tracingObj && !Game()->tracingObj->Object().Name().starts_with(name); },
            12));
        EXPECT_THAT(TakeTraced("sound"), testing::Contains(std::string(name) + "_en"));
    }
}

}  // namespace
}  // namespace mibbo::games::shapes
