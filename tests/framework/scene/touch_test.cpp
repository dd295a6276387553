/*
 * Drives touch dispatchers with a simulated finger and checks which receivers hear of it and how a
 * dragged tool behaves. The camera stands at z -10, so objects with a smaller z lie in front.
 * Receivers write their events as letters into the fixture's strings, while the tool records its
 * drops and target. The last two tests cover direct hit tests and relative moves instead.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/screen/kx_screen.h"
#include "framework/touch/hit_2d.h"
#include "framework/touch/touch_event_system.h"
#include "framework/touch/touch_framework_3d.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

class Tool final : public TouchFramework3D {
public:
    // Counts before handing on to the base, so a touch that ends away from any target is counted
    // too.
    void TouchEndCustom() override {
        ++drops;
        TouchFramework3D::TouchEndCustom();
    }
    void CheckCorrect(const Ref<SceneObject>& target) override { droppedOn = target; }

    int drops = 0;
    Ref<SceneObject> droppedOn;
};

class TouchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SceneObject& eye = SceneObject::Create("eye");
        eye.SetTag("MainCamera");
        eye.SetPosition({0, 0, -10});
        camera = eye.Add<Camera>();
        camera->orthographic = true;
    }

    Vec2 OnScreen(float x, float y = 0) const { return Vec2(camera->WorldToScreen({x, y, 0})); }

    static SceneObject& Box(Vec3 position, bool trigger = false) {
        SceneObject& box = SceneObject::Create("box");
        box.SetPosition(position);
        box.Add<BoxCollider>([&](BoxCollider& collider) {
            collider.size = Vec3{1};
            collider.isTrigger = trigger;
        });
        return box;
    }

    static SceneObject& Disc(std::string name, float z) {
        SceneObject& disc = SceneObject::Create(std::move(name));
        disc.SetPosition({0, 0, z});
        disc.Add<CircleCollider2D>();
        return disc;
    }

    /// Writes "b" and "e" for beginnings and ends, and one "d" for a run of drags.
    static void Record(TouchReceiverBase& receiver, std::string& log) {
        // Successive drags fold into one letter, so the log does not depend on the frame count.
        // The handlers keep a reference to the log, which must outlive them; tests pass fixture
        // members.
        receiver.SetOnTouchBegin([&log](Touch) { log += 'b'; })
            .SetOnTouchDrag([&log](Touch) { log += log.ends_with('d') ? "" : "d"; })
            .SetOnTouchEnd([&log](Touch) { log += 'e'; });
    }

    static void CoverWithInterface(Vec2 screenPoint) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& button = SceneObject::Create("button", &canvas);
        button.Add<UiRect>().SetSize(Vec2{200});
        button.Add<Image>();
        Step();
        button.SetPosition({screenPoint, 0});
        Step();
    }

    static Tool& MakeTool() {
        SceneObject::Create("touches").Add<TouchEventSystem3D>();
        SceneObject& box = Box({0, 0, 0}, true);
        box.Add<TouchReciever3D>();
        Tool& tool = box.Add<Tool>();
        Step();
        return tool;
    }

    Ref<Camera> camera;
    std::string first;
    std::string second;
};

// The box at z -2 has no receiver and does not shield the one behind it. The drag ends under the
// interface and its end still arrives; the tap that begins there gives the second box nothing.
TEST_F(TouchTest, TheInterfaceStopsABeginningButNeverAnEnd) {
    SceneObject::Create("touches").Add<TouchEventSystem3D>();
    Box({0, 0, -2});
    Record(Box({0, 0, 0}).Add<TouchReciever3D>(), first);
    Record(Box({4, 0, 0}).Add<TouchReciever3D>(), second);
    CoverWithInterface(OnScreen(4));

    hand.Drag({OnScreen(0), OnScreen(4)}, 0.3);
    hand.Tap(OnScreen(4));
    EXPECT_EQ(first, "bde");
    EXPECT_EQ(second, "");
}

TEST_F(TouchTest, ASecondFingerCountsOnlyWithMultiTouchAndIsJudgedByItself) {
    auto& touches = SceneObject::Create("touches").Add<TouchEventSystem3D>();
    Record(Box({0, 0, 0}).Add<TouchReciever3D>(), first);
    CoverWithInterface(OnScreen(4));
    for (const bool multi : {false, true}) {
        touches.enableMultiTouch = multi;
        // Finger 0 lands on the interface, finger 1 on the box. The log is not cleared between
        // rounds, so the second result relies on an empty first.
        hand.Down(OnScreen(4), 0);
        hand.Down(OnScreen(0), 1);
        hand.Up(0);
        Step(3);
        hand.Up(1);
        EXPECT_EQ(first, multi ? "bde" : "");
    }
}

// The cover has no receiver: the Dev dispatcher reaches the disc behind it, the other stops there.
TEST_F(TouchTest, OnlyOneFlatDispatcherLooksBehindAColliderWithoutAReceiver) {
    SceneObject& touches = SceneObject::Create("touches");
    touches.Add<Dev::TouchEventSystem>();
    touches.Add<InteractiveCore::TouchEventSystem>();
    SceneObject& cover = Disc("cover", -1);
    SceneObject& disc = Disc("disc", 0);
    Record(disc.Add<Dev::TouchReciever>(), first);
    Record(disc.Add<InteractiveCore::TouchReciever>(), second);

    hand.Tap(OnScreen(0));
    EXPECT_EQ(first, "bde");
    EXPECT_EQ(second, "");

    cover.DestroyNow();
    disc.Get<Dev::TouchReciever>()->isActive = false;
    hand.Tap(OnScreen(0));
    EXPECT_EQ(first, "bde");
    EXPECT_EQ(second, "bde");
}

TEST_F(TouchTest, AToolFollowsWithItsOffsetAndDropsOnTheNearestTargetOrGoesBack) {
    Tool& tool = MakeTool();
    // With the tool at 3, the boxes are 0.6 and 0.2 away. The farther is created first, so
    // choosing by creation order would fail.
    Box({3.6f, 0, 0});
    SceneObject& nearer = Box({2.8f, 0, 0});

    hand.Down(OnScreen(0.25f));
    // The grab is 0.25 off centre, so a finger at (0.25, 3) holds the tool at (0, 3).
    hand.Move(OnScreen(0.25f, 3), 0.5);
    EXPECT_LT(glm::distance(tool.Object().Position(), Vec3{0, 3, 0}), 0.02f);
    hand.Up();
    EXPECT_EQ(tool.Object().Position(), Vec3{0});

    hand.Drag({OnScreen(0), OnScreen(3)}, 0.5);
    EXPECT_EQ(tool.droppedOn, &nearer);
    EXPECT_EQ(tool.drops, 2);
}

TEST_F(TouchTest, StillnessDropsAToolButCountsFromItsGrab) {
    Tool& tool = MakeTool();
    hand.Tap(OnScreen(0));
    // Idle time before a grab must not count: 0.2 s into the next hold nothing has dropped, by 0.7
    // s the tool has, once.
    RunFor(2);
    tool.drops = 0;

    hand.Down(OnScreen(0));
    RunFor(0.2);
    EXPECT_EQ(tool.drops, 0);
    RunFor(0.5);
    EXPECT_EQ(tool.drops, 1);

    // The finger has stayed down since the grab; moving it takes the tool up again.
    hand.Move(OnScreen(2), 0.3);
    EXPECT_NEAR(tool.Object().Position().x, 2, 0.02f);
    hand.Up();
    EXPECT_EQ(tool.drops, 2);
}

TEST_F(TouchTest, AToolSwitchedOffInMidTouchCanBeGrabbedAgain) {
    Tool& tool = MakeTool();
    hand.Down(OnScreen(0));
    tool.ActiveTouch(false);
    hand.Up();
    EXPECT_FALSE(tool.nowTouch);
    tool.ActiveTouch(true);
    hand.Tap(OnScreen(0));
    // The touch cut off by ActiveTouch(false) adds no drop.
    EXPECT_EQ(tool.drops, 1);
}

TEST_F(TouchTest, SomeHitTestsAnswerOnlyInTheFrameOfAPress) {
    using namespace Kx::Hit2d;
    Disc("front", -1).SetTag("Toy");
    Disc("back", 0).SetTag("Floor");
    Input::Submit(Input::ContactEvent{Input::ContactEvent::Kind::Down, 1, OnScreen(0)});
    Step();
    EXPECT_EQ(singleHitObjName(), "front");
    EXPECT_TRUE(GetHitCol("Toy"));
    EXPECT_FALSE(GetHitCol("front"));
    EXPECT_TRUE(singleHitForAll("Floor"));

    Input::Submit(Input::ContactEvent{Input::ContactEvent::Kind::Up, 1, OnScreen(0)});
    Step(2);
    EXPECT_EQ(singleHitObjName(), "");
    EXPECT_FALSE(GetHitCollidersAllAction());
    // singleHit goes by name and still answers after the release, but only for the front disc.
    EXPECT_TRUE(singleHit("front"));
    EXPECT_FALSE(singleHit("back"));
    EXPECT_NEAR(Kx::KxSCreen::world_height(), 5, 1e-3f);
}

TEST_F(TouchTest, RelativeMovesAddUp) {
    SceneObject& box = Box({1, 0, 0});
    Kx::KxTween::MvByX(box, 2, 0.5f);
    RunFor(0.1);
    // Starts while the first move is still running, at 0.1 of 0.5 s; both count in full: 1 + 2 + 3
    // = 6.
    Kx::KxTween::MvByX(box, 3, 0.5f);
    Kx::KxTween::MvByY(box, -1, 0.2f);
    RunFor(1);
    EXPECT_LT(glm::distance(box.Position(), Vec3{6, -1, 0}), 1e-3f);
}

}  // namespace
}  // namespace mibbo::framework
