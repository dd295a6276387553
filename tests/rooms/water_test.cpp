/*
 * Plays the water effects scene and checks the pulsing bubbles, the thrown ball, the bending
 * stream and the tube. The tests press a point in the world, which is projected to the screen and
 * tapped, then find the effects by their clone names. SetUp waits until the scene's objects exist
 * and the app is idle, since a press before that could be lost.
 */
#include "app/start_up.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/water/soap_bubble.h"
#include "rooms/water/water_ball.h"
#include "rooms/water/water_bending.h"
#include "rooms/water/water_tube.h"
#include "support/app_test.h"

namespace mibbo::rooms {
namespace {

class Water : public AppTest {
protected:
    void SetUp() override {
        options.scene = "WaterEffects";
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("bender") && app::IsIdle(); }));
    }

    static Ref<SceneObject> Made(const std::string& name) { return Scenes::Find(name + "(Clone)"); }
    void Press(Vec3 point) { hand.Tap(Vec2(Camera::Main()->WorldToScreen(point))); }
};

TEST_F(Water, BubblesPulseOnlyWhileTheirGroupIsEnabled) {
    SceneObject& bubble = SceneObject::Create("bubble");
    SoapBubble& group = SceneObject::Create("foam").Add<SoapBubble>(
        [&](SoapBubble& made) { made.bubbleAnimations = {{bubble, {}}}; });
    // Returns how far the bubble's x scale ranges over the given frames: the bounds grow to take
    // in each scale, so a scale that stands still gives 0.
    const auto swellOver = [&](int frames) {
        Bounds scales;
        for (int frame = 0; frame < frames; ++frame, Step()) scales.Include(bubble.LocalScale());
        return scales.Size().x;
    };
    RunFor(5);
    EXPECT_NEAR(swellOver(90), 0.125f, 0.026f);

    group.SetEnabled(false);
    EXPECT_EQ(swellOver(90), 0);

    // Enabling the group must move the bubble at once, as no frame runs before the comparison.
    const Vec3 before = bubble.LocalPosition();
    group.SetEnabled(true);
    EXPECT_NE(bubble.LocalPosition(), before);
    EXPECT_GT(swellOver(90), 0.09f);
}

TEST_F(Water, OnePressMakesABallAndTheNextThrowsItSpillingUnlessItFallsSteeply) {
    // Both targets must give a splash, but the second throw comes down steeply and so leaves no
    // spill.
    for (const auto& [target, spills] :
         {std::pair(Vec3(2, 0, 0), true), std::pair(Vec3(-3.5f, 0, 2), false)}) {
        Press(target);
        RunFor(1);
        ASSERT_TRUE(Made("water_ball"));
        EXPECT_FALSE(Made("water_splash"));

        // The first press only makes the ball. This one throws it, and the splash must follow
        // within two seconds.
        Press(target);
        ASSERT_TRUE(RunUntil([] { return !!Made("water_splash"); }, 2));
        EXPECT_LT(glm::distance(Made("water_splash")->Position(), target), 0.05f);
        EXPECT_EQ(!!Made("water_spill"), spills);
        RunFor(2);
        EXPECT_FALSE(Made("water_ball") || Made("water_splash") || Made("water_spill"));
    }
}

TEST_F(Water, TheStreamAndTheTubeGoToThePressedSpotAndClearUp) {
    const Vec3 target(-2, 0, -2);
    Press(target);
    // The direction (-6, 0, -4) leads to the target from (4, 0, 2).
    EXPECT_LT(AngleBetween(Made("water_tube")->Forward(), Vec3(-6, 0, -4)), 1);

    const auto stream = Made("water_stream")->Get<WaterBendingControll>();
    ASSERT_TRUE(RunUntil([&] { return stream->_SplashParticle->IsPlaying(); }, 5));
    Bounds reach = stream->_Spline->Object().Get<MeshRenderer>()->WorldBounds();
    // Grown by 0.5 along each axis, so a mesh that ends just short of the target still counts as
    // reaching it.
    reach = Bounds::FromCenter(reach.Center(), reach.Size() + 0.5f);
    EXPECT_TRUE(reach.Contains(target));
    EXPECT_LT(glm::distance(stream->_SplashParticle->Object().Position(), target), 0.05f);
    RunFor(4);
    // `stream` turns false once its object is gone, so this covers the clearing up of both
    // effects.
    EXPECT_FALSE(stream || Made("water_tube"));
}

TEST_F(Water, PressesDoNothingWhileSwitchedOff) {
    // One press reaches all three controllers, so each has to be switched off for nothing to
    // appear.
    Scenes::Find("thrower")->Get<WaterBallControll>()->_update = false;
    Scenes::Find("bender")->Get<WaterBender>()->_update = false;
    Scenes::Find("hose")->Get<WaterTubeController>()->_update = false;
    Press(Vec3(0));
    EXPECT_FALSE(Made("water_ball") || Made("water_stream") || Made("water_tube"));
}

}  // namespace
}  // namespace mibbo::rooms
