/*
 * Forwards the 2D collision and trigger callbacks of one object to events that other components
 * can listen to. The engine calls the private overrides, and each emits its matching public event
 * at once, within the callback. Listeners are added through the chaining setters or directly on
 * the events, and stay until they are disconnected or ResetEvents is called.
 */
#pragma once

#include "engine/physics/flat/collider_2d.h"
#include "engine/scene/event.h"

namespace mibbo::framework {

using Collision2DEvent = Event<const Collision2D&>;
using Collider2DEvent = Event<Collider2D&>;

/// Passes its object's flat contacts on as events, for components that are not on that object.
class Physics2DEventSender final : public Component, public ITriggerListener2D, public ICollisionListener2D {
public:
    static void Describe(Fields<Physics2DEventSender>& fields);

    // These take what Signal::Connect takes, and chain.
    Physics2DEventSender& SetOnCollisionEnter2D(auto... listener) {
        // Adds a listener beside those already connected and doesn't replace them, as do the other
        // setters.
        return Listen(onCollisionEnter2D, listener...);
    }
    Physics2DEventSender& SetOnCollisionExit2D(auto... listener) {
        return Listen(onCollisionExit2D, listener...);
    }
    Physics2DEventSender& SetOnTriggerEnter2D(auto... listener) {
        return Listen(onTriggerEnter2D, listener...);
    }
    Physics2DEventSender& SetOnTriggerExit2D(auto... listener) {
        return Listen(onTriggerExit2D, listener...);
    }
    Physics2DEventSender& SetOnTriggerStay2D(auto... listener) {
        return Listen(onTriggerStay2D, listener...);
    }
    /// Calls that content has bound stay.
    void ResetEvents();

    // Collision events carry the whole contact, while trigger events carry just the other
    // collider.
    Collision2DEvent onCollisionEnter2D;
    Collision2DEvent onCollisionExit2D;
    Collider2DEvent onTriggerEnter2D;
    Collider2DEvent onTriggerExit2D;
    Collider2DEvent onTriggerStay2D;

private:
    // The event's type is left open because collision and trigger events differ in what they pass.
    Physics2DEventSender& Listen(auto& event, auto... listener) {
        event.Connect(listener...);
        return *this;
    }

    // Private here, but still reachable by the engine through the listener interfaces.
    void OnCollisionEnter2D(const Collision2D& collision) override { onCollisionEnter2D.Emit(collision); }
    void OnCollisionExit2D(const Collision2D& collision) override { onCollisionExit2D.Emit(collision); }
    void OnTriggerEnter2D(Collider2D& other) override { onTriggerEnter2D.Emit(other); }
    void OnTriggerExit2D(Collider2D& other) override { onTriggerExit2D.Emit(other); }
    void OnTriggerStay2D(Collider2D& other) override { onTriggerStay2D.Emit(other); }
};

}  // namespace mibbo::framework
