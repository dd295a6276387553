/*
 * Translates SDL events into the engine's own and submits them. Mouse and finger positions are
 * both brought to a fraction of the window first, so that one function can turn either into the
 * engine's coordinates. Events of other kinds are ignored.
 */
#include "platform/window/window_input.h"

#include <SDL_events.h>

#include <cctype>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace mibbo::platform {
namespace {

using Kind = Input::ContactEvent::Kind;

// The mouse has no finger id, so its contacts go under this one.
constexpr std::int64_t kMouse = -1;

/// `fraction` runs from 0 to 1 across the window, from its top left.
void SubmitContact(Kind kind, std::int64_t id, Vec2 fraction) {
    // SDL counts down from the top, the engine up from the bottom. In a window of 1600 by 1200 the
    // fraction (0.25, 0.25) becomes (400, 900), and if the area starts at (0, 100), the contact
    // lands at (400, 800).
    const Vec2 inWindow = Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::WindowSize());
    Input::Submit(Input::ContactEvent{kind, id, inWindow - Screen::AreaInWindow().Min()});
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters because names may hold bytes outside ASCII, and tolower is undefined for
    // negative values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

void SubmitInput(const SDL_Event& event, Vec2 windowPoints) {
    const auto mouse = [&](Kind kind, int x, int y) {
        SubmitContact(kind, kMouse, Vec2(x, y) / windowPoints);
    };
    const auto finger = [&](Kind kind) {
        SubmitContact(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        // Moves are passed on whether or not a button is held.
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: Input::Submit(Input::WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: finger(Kind::Down); break;
        case SDL_FINGERMOTION: finger(Kind::Move); break;
        case SDL_FINGERUP: finger(Kind::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Input::Submit(Input::KeyEvent{KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT: Input::Submit(Input::TextEvent{event.text.text}); break;
        default: break;
    }
}

}  // namespace mibbo::platform
