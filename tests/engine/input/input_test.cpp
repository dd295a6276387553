/*
 * Submits raw contact events and checks what Input shows in the frames that follow. Events wait in
 * a queue until a step, which keeps quick taps apart so that none is lost.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace mibbo {
namespace {

using InputTest = EngineTest;
using enum Input::ContactEvent::Kind;

TEST_F(InputTest, TwoTapsWithinOneFrameAreSeenAsFourSteps) {
    for (const float x : {10.f, 20.f}) {
        // All four events are queued before the first step, and each then takes a frame of its
        // own.
        Input::Submit(Input::ContactEvent{Down, 7, {x, 0}});
        Input::Submit(Input::ContactEvent{Up, 7, {x, 0}});
    }
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        const char* button = Input::PointerPressed() ? "down" : Input::PointerReleased() ? "up" : "none";
        // A touch still counts in the frame of its release, and the pointer keeps its last
        // position afterwards.
        seen.push_back(fmt::format("{} {} {}", button, Input::TouchCount(), Input::PointerPosition().x));
    }
    EXPECT_THAT(seen, testing::ElementsAre("down 1 10", "up 1 10", "down 1 20", "up 1 20", "none 0 20"));
}

TEST_F(InputTest, ASecondFingerLeavesThePointerAloneAndCancellingEndsBoth) {
    Input::Submit(Input::ContactEvent{Down, 5, {1, 1}});
    Input::Submit(Input::ContactEvent{Down, 9, {50, 50}});
    Input::Submit(Input::ContactEvent{Move, 9, {53, 54}});
    Step(2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    // Touches are found by their own small numbers, not by the contact's 9. The delta is (53, 54)
    // minus (50, 50).
    EXPECT_EQ(Input::FindTouch(1)->delta, Vec2(3, 4));

    Input::Submit(Input::CancelEvent{});
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace mibbo
