/*
 * Turns gestures into contact events for the engine's input and runs the frames they take. Contact
 * submits an event before it runs a frame, so that frame can already act on it. Frames go through
 * RunFrame, which hands them to a FrameMeter while one is running. The map of fingers keeps where
 * each finger that is down was last sent.
 */
#include "drive/hand.h"

#include <fmt/format.h>

#include "drive/command.h"
#include "drive/measure.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace mibbo::drive {
namespace {

using Kind = Input::ContactEvent::Kind;

constexpr double kTapSeconds = 3.0 / Time::kFramesPerSecond;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * Time::kFramesPerSecond);
}

void Contact(Kind kind, int finger, Vec2 position) {
    if (!Application::IsPaused()) Input::Submit(Input::ContactEvent{kind, finger, position});
    RunFrame();
}

void Step() {
    if (Application::IsPaused()) {
        WallClock::Set(WallClock::Now() + std::chrono::nanoseconds(std::nano::den / Time::kFramesPerSecond));
    } else {
        Frame::Step();
    }
}

}  // namespace

void RunFrame() {
    FrameMeter* meter = FrameMeter::Running();
    meter ? meter->Measure(Step) : Step();
}

void RunFor(double seconds) {
    for (std::int64_t frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
}

void Hand::Down(Vec2 position, int finger) {
    if (!fingers.emplace(finger, position).second)
        throw CommandError(fmt::format("finger {} is already down", finger));
    Contact(Kind::Down, finger, position);
}

// The map takes the end position at once, so a finger that is not down throws before any frame
// runs.
void Hand::Move(Vec2 position, double seconds, int finger) {
    const Vec2 start = std::exchange(PositionOf(finger), position);
    // At least one frame, or a move that takes no time would send no event.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Contact(Kind::Move, finger,
                Lerp(start, position, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void Hand::Up(int finger) {
    // A copy, because PositionOf returns a reference into the map and the next line erases that
    // entry.
    const Vec2 position = PositionOf(finger);
    fingers.erase(finger);
    Contact(Kind::Up, finger, position);
    RunFrame();  // The frame in which the touch is gone.
}

// Takes six frames: one with the press, three held, one with the release and one after it.
void Hand::Tap(Vec2 position) {
    const int finger = FreeFinger();
    Down(position, finger);
    RunFor(kTapSeconds);
    Up(finger);
}

void Hand::Drag(const std::vector<Vec2>& points, double seconds) {
    const int finger = FreeFinger();
    Down(points.front(), finger);
    const double legSeconds = seconds / static_cast<double>(points.size() - 1);
    for (std::size_t leg = 1; leg < points.size(); ++leg) Move(points[leg], legSeconds, finger);
    Up(finger);
}

void Hand::LetGo() {
    fingers.clear();
    Input::Submit(Input::CancelEvent{});
}

Vec2& Hand::PositionOf(int finger) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) throw CommandError(fmt::format("finger {} is not down", finger));
    return found->second;
}

// The lowest number not in use: with 0 and 2 down it gives 1, so a tap or drag can play beside
// held fingers.
int Hand::FreeFinger() const {
    int finger = 0;
    while (IsDown(finger)) ++finger;
    return finger;
}

}  // namespace mibbo::drive
