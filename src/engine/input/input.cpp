/*
 * Queues the host's events and once a frame turns them into the touch, pointer and key state that
 * the queries read. Submit only appends; BeginFrame clears what belonged to the last frame, then
 * hands events in order to the Apply overloads until one asks to wait. That event stays at the
 * front with all behind it, so a key's or touch's quick down and up fall in different frames,
 * still in order.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace mibbo::Input {
namespace {

using KeySet = std::set<std::string, std::less<>>;

// Touches, pointer, held keys and the contact map last from frame to frame; wheel, pressed,
// released, typed and text cover one frame.
struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    // An entry lasts from Down until Up or a cancel, and its touch outlives it, so TouchOf is
    // never null for a finger found here.
    std::map<std::int64_t, int> fingerOfContact;
    Vec2 pointer{0};
    float wheel = 0;
    KeySet held, pressed, released, typed;
    std::string text;
    std::int64_t typingUntilFrame = -1;
} state;

// The pointer is into the vector, so it must not be kept across an added or erased touch.
Touch* TouchOf(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found != state.touches.end() ? &*found : nullptr;
}

void MoveTo(Touch& touch, Vec2 position) {
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.finger == 0) state.pointer = position;
}

// Each Apply answers false when the event has to wait for the next frame, and with it all behind it.

bool Apply(const ContactEvent& event) {
    const auto contact = state.fingerOfContact.find(event.id);
    if (contact != state.fingerOfContact.end()) {
        Touch& touch = *TouchOf(contact->second);
        // A touch is first seen exactly where it began.
        if (touch.phase == TouchPhase::Began) return false;
        MoveTo(touch, event.position);
        if (touch.delta != Vec2(0)) touch.phase = TouchPhase::Moved;
        if (event.kind == ContactEvent::Kind::Up) {
            touch.phase = TouchPhase::Ended;
            state.fingerOfContact.erase(contact);
        }
    } else if (event.kind == ContactEvent::Kind::Down) {
        // Waiting a frame lets a quick second tap be the same finger again.
        if (std::ranges::any_of(state.touches, &Touch::IsOver)) return false;
        // With fingers 0 and 2 down, the next one becomes 1.
        int finger = 0;
        while (TouchOf(finger)) ++finger;
        state.fingerOfContact[event.id] = finger;
        // The touch already stands at this position, so MoveTo adds no delta; it is called to
        // bring the pointer along for finger 0.
        MoveTo(state.touches.emplace_back(Touch{finger, TouchPhase::Began, event.position}), event.position);
    } else if (state.touches.empty()) {
        state.pointer = event.position;
    }
    return true;
}

bool Apply(const KeyEvent& event) {
    // One down per key and frame: a release or a repeat behind it waits, so KeyPressed and KeyHeld
    // are both seen true.
    if (state.typed.contains(event.key)) return false;
    if (event.down) {
        state.typed.insert(event.key);
        // The insert succeeds only for a key that was up, so repeats reach `typed` but not
        // `pressed`.
        if (state.held.insert(event.key).second) state.pressed.insert(event.key);
    } else if (state.held.erase(event.key)) {
        state.released.insert(event.key);
    }
    return true;
}

bool Apply(const TextEvent& event) {
    state.text += event.text;
    return true;
}

bool Apply(const WheelEvent& event) {
    state.wheel += event.notches;
    return true;
}

bool Apply(const CancelEvent&) {
    if (std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase)) return false;
    // Emptying the map means that a later Up from one of these contacts finds no touch to end.
    for (const auto& [id, finger] : std::exchange(state.fingerOfContact, {})) {
        TouchOf(finger)->phase = TouchPhase::Canceled;
    }
    state.released.merge(std::exchange(state.held, {}));
    return true;
}

void BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    state.wheel = 0;
    state.pressed.clear();
    state.released.clear();
    state.typed.clear();
    state.text.clear();

    // Down, Up, Down queued together take three frames: Began, then Ended, then Began again as the
    // same finger. The front event can't wait twice, because the clearing above has removed each
    // reason to wait.
    const auto apply = [](const auto& event) { return Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

float Axis(std::string_view less, std::string_view lessToo, std::string_view more, std::string_view moreToo) {
    return static_cast<float>((KeyHeld(more) || KeyHeld(moreToo)) - (KeyHeld(less) || KeyHeld(lessToo)));
}

const FrameHook kBeginFrame{Phase::Input, BeginFrame, -100};
const FrameHook kShutdown{Phase::Shutdown, [] { state = {}; }};

}  // namespace

// This views the live vector, which BeginFrame changes, so it is good for the current frame only.
std::span<const Touch> Touches() {
    return state.touches;
}

int TouchCount() {
    return static_cast<int>(state.touches.size());
}

const Touch& GetTouch(int index) {
    return state.touches.at(index);
}

const Touch* FindTouch(int finger) {
    return TouchOf(finger);
}

bool PointerPressed() {
    return TouchOf(0) && TouchOf(0)->phase == TouchPhase::Began;
}

bool PointerHeld() {
    return TouchOf(0) && !TouchOf(0)->IsOver();
}

bool PointerReleased() {
    return TouchOf(0) && TouchOf(0)->IsOver();
}

Vec2 PointerPosition() {
    return state.pointer;
}

float Wheel() {
    return state.wheel;
}

bool KeyPressed(std::string_view key) {
    return state.pressed.contains(key);
}

bool KeyHeld(std::string_view key) {
    return state.held.contains(key);
}

bool KeyReleased(std::string_view key) {
    return state.released.contains(key);
}

bool KeyTyped(std::string_view key) {
    return state.typed.contains(key);
}

void ClaimKeysForTyping() {
    // Claimed in frame 10, it holds through frame 11, so a claim renewed every frame leaves no
    // gap, even for code that asks before the claim.
    state.typingUntilFrame = Time::FrameCount() + 1;
}

Vec2 KeyDirection() {
    if (Time::FrameCount() <= state.typingUntilFrame) return Vec2{0};
    // Opposite keys cancel out. A diagonal is (1, 1), longer than a single direction.
    return {Axis("left", "a", "right", "d"), Axis("down", "s", "up", "w")};
}

const std::string& TypedText() {
    return state.text;
}

void Submit(Event event) {
    state.queue.push_back(std::move(event));
}

}  // namespace mibbo::Input
