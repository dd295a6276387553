/*
 * Gives interface tests a small screen, a canvas, boxes to put on it and a finger to touch them
 * with. Canvas units equal pixels until a test resizes the window or the canvas, so a box's
 * numbers can be used directly as touch points.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace mibbo {

// Compares opposite corners, each within a tenth of a pixel, so rounding in scaling or projection
// does not fail a test.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    return glm::distance(arg.Min(), expected.Min()) < 0.1f && glm::distance(arg.Max(), expected.Max()) < 0.1f;
}

/// A screen of 400 x 200 pixels under a canvas whose units are pixels.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::SetWindowSize({400, 200});
        canvas =
            SceneObject::Create("Canvas").Add<Canvas>([](Canvas& made) { made.referenceSize = {400, 200}; });
    }

    /// An image at `area`, from its parent's bottom left.
    SceneObject& Box(Rect area, SceneObject* parent = nullptr, Color color = kWhite) {
        SceneObject& box = SceneObject::Create("box", parent ? parent : &canvas->Object());
        Image& image = box.Add<Image>();
        image.color = color;
        image.GetRect().SetAnchor(Anchor::At({0, 0}));
        image.GetRect().SetOffsets(area.Min(), area.Max());
        return box;
    }

    // The object must have a UiRect, since the result is dereferenced unchecked; a Box has one
    // through its Image.
    static UiRect& RectOf(SceneObject& object) { return *object.Get<UiRect>(); }

    static void Down(Vec2 point, int id = 0) { Send(Input::ContactEvent::Kind::Down, point, id); }
    static void Move(Vec2 point, int id = 0) { Send(Input::ContactEvent::Kind::Move, point, id); }
    static void Up(Vec2 point, int id = 0) { Send(Input::ContactEvent::Kind::Up, point, id); }
    // Takes two frames, one for the press and one for the release.
    static void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    Ref<Canvas> canvas;

private:
    // Steps a frame after each event, so the interface has handled it on return and two events
    // never share a frame.
    static void Send(Input::ContactEvent::Kind kind, Vec2 point, int id) {
        Input::Submit(Input::ContactEvent{kind, id, point});
        Step();
    }
};

}  // namespace mibbo
