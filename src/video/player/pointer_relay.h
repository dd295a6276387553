#pragma once

#include "engine/ui/pointer_event.h"

namespace mibbo::video {

/// Lets others listen to the touches on its object. Added at run time, it hears them after the object's
/// control.
class PointerRelay final : public Component,
                           public IPointerDown,
                           public IPointerUp,
                           public IPointerEnter,
                           public IPointerExit,
                           public IDrag {
public:
    void OnPointerDown(const PointerEvent&) override { down.Emit(); }
    void OnDrag(const PointerEvent&) override { drag.Emit(); }
    void OnPointerUp(const PointerEvent&) override { up.Emit(); }
    void OnPointerEnter(const PointerEvent&) override { enter.Emit(); }
    void OnPointerExit(const PointerEvent&) override { exit.Emit(); }

    Signal<> down;
    Signal<> drag;
    Signal<> up;
    Signal<> enter;
    Signal<> exit;
};

}  // namespace mibbo::video
