/*
 * Turns the frame's touches and wheel into calls on interface handlers. Dispatch hands each touch
 * to Follow, which hit-tests it and drives a Finger kept in the shared state from press to release
 * or cancel. The Finger remembers who was pressed, who may be clicked, who is dragged and what is
 * hovered, and reaches handlers through Tell. The same state answers whether touches are enabled
 * and whether a finger is over the interface.
 */
#include "engine/ui/pointers.h"

#include <map>

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene_roots.h"
#include "engine/ui/hit_test.h"

namespace mibbo {
namespace {

constexpr float kDefaultDragThresholdPixels = 12;

template <class Handler>
bool Handles(const SceneObject& object) {
    return object.FindComponent(
        [](Component& component) { return component.IsRunning() && dynamic_cast<Handler*>(&component); });
}

// Finds the first object, upwards from the given one, with a running handler of at least one of
// the listed kinds.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

// The argument is passed on by reference, so what OnPotentialDrag changes in the event stays in
// the Finger. Running is tested right before the call, which passes over a component that an
// earlier handler has just stopped.
template <class Handler, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& to, void (Handler::*method)(Parameter), Argument& argument) {
    // A handle of its own, as a handler may destroy the object, or the finger that holds `to`.
    const Ref<SceneObject> object = to;
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning()) Faults::Guard(object, [&] { (handler->*method)(argument); });
    }
}

/// One touch, from its press to its release.
class Finger final {
public:
    void Press(const Touch& touch, SceneObject* hit) {
        event = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position};
        // All three receivers are chosen before any handler runs and can alter the tree. They may
        // be different objects: a button inside a list can be pressed and clicked while the list
        // is dragged.
        event.pressed = Nearest<IPointerDown, IPointerUp, IPointerClick>(hit);
        event.dragged = Nearest<IDrag>(hit);
        clickable = Nearest<IPointerClick>(hit);
        Hover(hit);
        Tell(event.pressed, &IPointerDown::OnPointerDown, event);
        Tell(event.dragged, &IDrag::OnPotentialDrag, event);
    }

    void Move(const Touch& touch, SceneObject* hit) {
        event.delta = touch.position - event.position;
        event.position = touch.position;
        Hover(hit);
        if (!event.dragged || event.delta == Vec2{0}) return;
        if (!event.dragging) {
            // Measured from the press, not from the last frame. With a threshold of 12 and 5
            // pixels a frame, the drag begins in the third frame at 15, and OnDrag then gets a
            // delta of 5.
            const float travelled = glm::distance(event.position, event.pressPosition);
            if (event.useDragThreshold && travelled < Pointers::DragThreshold()) return;
            BeginDrag();
        }
        Tell(event.dragged, &IDrag::OnDrag, event);
    }

    void Release() {
        // Decided before OnPointerUp, whose handler may move or remove objects. The hit is the one
        // the last Hover stored, and an empty clickable rules the click out.
        const bool clicks = clickable && clickable == Nearest<IPointerClick>(event.hit.Get());
        Tell(event.pressed, &IPointerUp::OnPointerUp, event);
        if (clicks) Tell(clickable, &IPointerClick::OnPointerClick, event);
        if (event.dragging) Tell(event.dragged, &IDrag::OnEndDrag, event);
        Hover(nullptr);
    }

    // Without a clickable, Release still sends the up, the end of a running drag and the exits,
    // but no click.
    void Cancel() {
        clickable = nullptr;
        Release();
    }

private:
    void BeginDrag() {
        event.dragging = true;
        // Scrolling a list by one of its buttons must not click the button.
        if (clickable != event.dragged) clickable = nullptr;
        // The pressed object hears its release now and is forgotten, so that Release does not tell
        // it again. If it is also the dragged object, it stays pressed until the finger lifts.
        if (event.pressed != event.dragged) {
            Tell(event.pressed, &IPointerUp::OnPointerUp, event);
            event.pressed = nullptr;
        }
        Tell(event.dragged, &IDrag::OnBeginDrag, event);
    }

    void Hover(SceneObject* hit) {
        event.hit = hit;
        std::vector<Ref<SceneObject>> now;
        for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);
        // Swapped before anyone is told. When a finger slides between two buttons of one panel,
        // the panel is in both lists and hears nothing; the first button gets its exit, then the
        // second its enter.
        const auto before = std::exchange(hovered, now);
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::find(now, object) == now.end())
                Tell(object, &IPointerExit::OnPointerExit, event);
        }
        for (const Ref<SceneObject>& object : now) {
            if (std::ranges::find(before, object) == before.end())
                Tell(object, &IPointerEnter::OnPointerEnter, event);
        }
    }

    PointerEvent event;
    Ref<SceneObject> clickable;
    std::vector<Ref<SceneObject>> hovered;
};

struct State {
    std::map<int, Finger> fingers;
    std::map<int, bool> overInterface;
    /// The scene that switched touches off. It cannot leave them so.
    Ref<SceneObject> lockingScene;
    float dragThreshold = kDefaultDragThresholdPixels;
};
State state;

void Follow(const Touch& touch) {
    SceneObject* hit = HitTest().TopmostAt(touch.position);
    // Once true it stays so for the frame, even if a later touch entry for the same finger hits
    // nothing.
    state.overInterface[touch.finger] |= hit != nullptr;
    if (touch.phase == TouchPhase::Began) {
        if (Pointers::IsEnabled()) state.fingers[touch.finger].Press(touch, hit);
        return;
    }
    const auto finger = state.fingers.find(touch.finger);
    // A press made while touches were off left no Finger, so the rest of that touch is ignored
    // even if they come back on.
    if (finger == state.fingers.end()) return;
    if (!Pointers::IsEnabled() || touch.phase == TouchPhase::Canceled) {
        // Taken out of the map first, so the finger is already gone from the shared state while
        // its handlers run, yet lives until the call ends.
        state.fingers.extract(finger).mapped().Cancel();
        return;
    }
    // The last position is applied before the release, so hover and click are judged where the
    // finger lifted.
    finger->second.Move(touch, hit);
    if (touch.IsOver()) state.fingers.extract(finger).mapped().Release();
}

void Dispatch() {
    state.overInterface.clear();
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (float notches = Input::Wheel(); notches != 0 && Pointers::IsEnabled()) {
        Tell(Nearest<IWheel>(HitTest().TopmostAt(Input::PointerPosition())), &IWheel::OnWheel, notches);
    }
}

const FrameHook kDispatch{Phase::Input, Dispatch, 10};
const FrameHook kReset{Phase::Shutdown, [] { state = {}; }};

}  // namespace

bool Pointers::IsOverInterface(int finger) {
    const auto known = state.overInterface.find(finger);
    if (known != state.overInterface.end()) return known->second;
    // Reached when this frame brought no touch for the finger. Finger 0 is then looked up at the
    // pointer's place, as a mouse can hover without pressing.
    return finger == 0 && TopmostAt(Input::PointerPosition());
}

std::vector<Ref<SceneObject>> Pointers::Raycast(Vec2 point) {
    const std::vector<SceneObject*> hits = HitTest().AllAt(point);
    return {hits.begin(), hits.end()};
}

Ref<SceneObject> Pointers::TopmostAt(Vec2 point) {
    return HitTest().TopmostAt(point);
}

void Pointers::SetEnabled(bool on) {
    // Fingers already down are not ended here; Follow cancels them when it next sees their
    // touches.
    state.lockingScene = on ? nullptr : &SceneRoots::Current();
}

bool Pointers::IsEnabled() {
    return !state.lockingScene;
}

void Pointers::SetDragThreshold(float pixels) {
    state.dragThreshold = pixels;
}

float Pointers::DragThreshold() {
    return state.dragThreshold;
}

}  // namespace mibbo
