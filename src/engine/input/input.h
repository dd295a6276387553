#pragma once

// Touches, the pointer and keys, as they stand for this frame. Positions are screen pixels from the bottom
// left. Everything enters through Submit, so a recorded or scripted run is no different from a real one.
//
// The mouse is touch 0 and the primary button at once, and so is a first real finger. A touch still counts
// on its ended frame. A press and a release within one frame are seen in two.

#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace mibbo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number that was free when it began.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

/// In the order of beginning.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when there are not that many.
const Touch& GetTouch(int index);
/// Null when that finger is not down.
const Touch* FindTouch(int finger);

/// The primary button: went down this frame, is down, came up this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// It stays where it was released.
Vec2 PointerPosition();
/// Notches this frame; positive is away from the user.
float Wheel();

/// Keys go by lower-case name: "a", "1", "space", "escape", "return", "backspace", "left", "f5".
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);
bool KeyReleased(std::string_view key);
/// KeyPressed, and again while the keyboard repeats it.
bool KeyTyped(std::string_view key);
/// From the arrow keys and WASD, each axis -1, 0 or 1.
Vec2 KeyDirection();
/// Keeps KeyDirection at rest for this frame and the next, so that typing walks nobody about.
void ClaimKeysForTyping();
/// UTF-8 typed this frame.
const std::string& TypedText();

struct ContactEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    /// Whatever tells the host's fingers apart. A Move of one that is not down only moves the pointer.
    std::int64_t id;
    Vec2 position;
};

struct KeyEvent {
    std::string key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    float notches;
};

/// Cancels all touches and releases all keys, as when the window loses the focus.
struct CancelEvent {};

using Event = std::variant<ContactEvent, KeyEvent, TextEvent, WheelEvent, CancelEvent>;

/// For hosts. It takes effect in the next frame.
void Submit(Event event);

}  // namespace Input
}  // namespace mibbo
