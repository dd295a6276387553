#pragma once

// What components implement to hear of touches on the interface. An event goes to the running handlers on the
// nearest object, at or above the graphic that was hit, that has any. Drags stay with the object that was
// pressed, wherever the finger goes.

#include "engine/scene/component.h"

namespace mibbo {

struct PointerEvent {
    int finger = 0;
    Vec2 position{0};  ///< Screen pixels from the bottom left.
    Vec2 delta{0};     ///< Since the last frame.
    Vec2 pressPosition{0};
    Ref<SceneObject> hit;      ///< The graphic's object under the finger now.
    Ref<SceneObject> pressed;  ///< The object that heard of the press and will hear of the release.
    Ref<SceneObject> dragged;
    bool dragging = false;
    /// Cleared in `OnPotentialDrag`, the drag begins with the first move, however small.
    bool useDragThreshold = true;
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDown : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Follows a press, also when the touch is cancelled or another object's drag takes it over.
class IPointerUp : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object.
class IPointerClick : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// These two go to every object above the graphic as well.
class IPointerEnter : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExit : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDrag : public virtual IPointerHandler {
public:
    /// On the press.
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheel : public virtual IPointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

}  // namespace mibbo
