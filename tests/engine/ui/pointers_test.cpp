/*
 * Checks which object a touch reaches and which calls it then gets, from press to click or drag.
 * Two small components write each call down as a word, so one string comparison covers both the
 * calls and their order. Later tests ask Pointers directly what lies under a point and which
 * targets can be touched.
 */
#include "engine/ui/pointers.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/interface_test.h"

namespace mibbo {
namespace {

struct Listener final : Component, IPointerDown, IPointerUp, IPointerClick, IPointerEnter, IPointerExit {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    // Empties the record, so each check sees the calls of its own gesture alone.
    std::string Take() { return std::exchange(heard, ""); }
    std::string heard;
};

struct Dragger final : Component, IDrag {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent& event) override { heard += fmt::format("{} ", event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    std::string heard;
};

using PointersTest = InterfaceTest;

// The small box has no handler, so its press goes to the listener around it; a release at (80,
// 80), off the box but on the listener, still clicks. Leaving before the release, or a cancel,
// gives the up without a click.
TEST_F(PointersTest, AClickNeedsThePressAndTheReleaseOnTheSameHandler) {
    Time::SetScale(0);
    auto& listener = Box({0, 0, 100, 100}).Add<Listener>();
    Box({0, 0, 30, 30}, &listener.Object());
    Down({10, 10});
    Up({80, 80});
    EXPECT_EQ(listener.Take(), "enter down up click exit ");
    Down({10, 10});
    Up({150, 10});
    EXPECT_EQ(listener.Take(), "enter down exit up ");
    Down({10, 10});
    Input::Submit(Input::CancelEvent{});
    Step();
    EXPECT_EQ(listener.Take(), "enter down up exit ");
}

// Moving 5 pixels is still a click, while 30 starts a drag: the entry gets its up but no click.
// The first step reports the whole 30 since the press, and the Step without movement adds nothing.
TEST_F(PointersTest, ADragBeyondTheThresholdTakesThePressFromAButtonInside) {
    auto& list = Box({0, 0, 200, 100}).Add<Dragger>();
    auto& entry = Box({0, 0, 100, 100}, &list.Object()).Add<Listener>();
    Down({10, 10});
    Up({15, 10});
    EXPECT_EQ(entry.Take(), "enter down up click exit ");
    EXPECT_EQ(list.heard, "");

    Down({10, 10});
    Move({40, 10});
    Step();
    Up({50, 10});
    EXPECT_EQ(entry.Take(), "enter down up exit ");
    EXPECT_EQ(list.heard, "begin 30 10 end ");
}

// IsOverInterface takes a finger's place among those down, not its id: 0 is finger 7, on the
// stick, and 1 is finger 8, on nothing. Finger 7 drags on outside the stick and is never lifted,
// hence no "end".
TEST_F(PointersTest, EachFingerIsFollowedByItself) {
    auto& stick = Box({0, 0, 100, 100}).Add<Dragger>();
    auto& button = Box({300, 0, 100, 100}).Add<Listener>();
    Down({10, 10}, 7);
    Down({200, 150}, 8);
    EXPECT_TRUE(Pointers::IsOverInterface(0));
    EXPECT_FALSE(Pointers::IsOverInterface(1));
    Down({310, 10}, 9);
    Move({150, 10}, 7);
    Up({310, 10}, 9);
    EXPECT_EQ(stick.heard, "begin 140 ");
    EXPECT_EQ(button.Take(), "enter down up click exit ");
}

TEST_F(PointersTest, AButtonThatDestroysItselfStillShieldsTheWorldInThatFrame) {
    SceneObject& box = Box({0, 0, 100, 100});
    box.Add<Button>().onClick.Connect([&] { box.DestroyNow(); });
    Tap({10, 10});
    // The box is already gone, but the touch that pressed it must still count as the interface's
    // until the frame ends.
    EXPECT_TRUE(Pointers::IsOverInterface());
    Step();
    EXPECT_FALSE(Pointers::IsOverInterface());
}

// The frame starts at x 50, but its child reaches back to 0, so at (10, 10) the child is hit and
// the frame is not. The frame's mask cuts the child off there, until maskable is switched off.
TEST_F(PointersTest, OrderGroupsMasksAndScaleDecideWhatIsHit) {
    SceneObject& under = Box({0, 0, 100, 100});
    SceneObject& frame = Box({50, 0, 50, 50});
    SceneObject& over = Box({-50, 0, 100, 100}, &frame);
    const auto topmost = [] { return Pointers::TopmostAt({10, 10}); };
    EXPECT_THAT(Pointers::Raycast({10, 10}), testing::ElementsAre(&over, &under));

    auto& layer = under.Add<Canvas>([](Canvas& made) { made.ownOrder = true; });
    layer.order = 1;
    EXPECT_EQ(topmost(), &under);
    layer.order = -1;
    frame.Add<RectMask>();
    EXPECT_EQ(topmost(), &under);
    over.Get<Image>()->maskable = false;
    EXPECT_EQ(topmost(), &over);
    frame.Add<UiGroup>().blocksTouches = false;
    EXPECT_EQ(topmost(), &under);
    under.SetLocalScale(Vec3{0});
    EXPECT_FALSE(topmost());
}

TEST_F(PointersTest, LockedControlsAndSwitchedOffPointersGiveNoClicksAndNoTargets) {
    int clicks = 0;
    auto& group = Box({0, 0, 200, 200}).Add<UiGroup>();
    Box({0, 0, 100, 100}, &group.Object()).Add<Button>().onClick.Connect([&] { ++clicks; });
    group.interactable = false;
    Tap({10, 10});
    EXPECT_TRUE(Pointers::Targets().empty());

    group.interactable = true;
    Down({10, 10});
    // Switched off in mid-press: neither this press nor the tap that follows may click, even after
    // pointers are on again.
    Pointers::SetEnabled(false);
    Up({10, 10});
    Tap({10, 10});
    EXPECT_TRUE(Pointers::Targets().empty());
    EXPECT_EQ(clicks, 0);

    Pointers::SetEnabled(true);
    Box({0, 0, 70, 100});
    // The cover hides the button up to x 70, its centre included, so the target's point must lie
    // in the 30 pixels left.
    Tap(Pointers::Targets().at(0).point);
    EXPECT_EQ(clicks, 1) << "a half-covered button is reached beside its cover";
}

}  // namespace
}  // namespace mibbo
