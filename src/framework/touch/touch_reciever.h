#pragma once

#include "engine/input/input.h"
#include "engine/scene/event.h"

namespace mibbo::framework {

using TouchEvent = Event<Touch>;
using TouchEvent3D = Event<Touch>;

/// Hears of the touches that a dispatcher finds on its object's collider, from beginning to end, wherever the
/// finger goes meanwhile.
class TouchReceiverBase : public Component {
public:
    static void Describe(Fields<TouchReceiverBase>& fields);

    // These take what Signal::Connect takes, and chain: SetOnTouchBegin(this, &Tool::Grab).SetOnTouchEnd(...)
    TouchReceiverBase& SetOnTouchBegin(auto... listener) { return Listen(onTouchBegin, listener...); }
    TouchReceiverBase& SetOnTouchDrag(auto... listener) { return Listen(onTouchDrag, listener...); }
    TouchReceiverBase& SetOnTouchEnd(auto... listener) { return Listen(onTouchEnd, listener...); }
    /// Calls that content has bound stay.
    void ClearAllEvents();

    // For the dispatcher.
    void Begin(const Touch& touch);
    void Drag(const Touch& touch) const;
    void End(const Touch& touch);

    /// While false it hears nothing, but still takes the finger.
    bool isActive = true;
    bool isTouchBegan = false;
    TouchEvent onTouchBegin;
    /// In every frame, whether or not the finger moves.
    TouchEvent onTouchDrag;
    TouchEvent onTouchEnd;

private:
    TouchReceiverBase& Listen(TouchEvent& event, auto... listener) {
        event.Connect(listener...);
        return *this;
    }
};

// Each kind is found only by the dispatcher of its own family.

class TouchReciever3D final : public TouchReceiverBase {};

namespace Dev {
class TouchReciever final : public TouchReceiverBase {};
}  // namespace Dev

namespace InteractiveCore {
class TouchReciever final : public TouchReceiverBase {};
}  // namespace InteractiveCore

}  // namespace mibbo::framework
