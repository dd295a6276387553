#pragma once

#include "engine/ui/pointer_event.h"

namespace mibbo::shell {

/// Tells, once for each press, that its object has been held down.
class LongClickHandler final : public Component, public IPointerDown, public IPointerUp {
public:
    void OnPointerDown(const PointerEvent&) override {
        isPointerDown = true;
        pointerDownTimer = 0;
    }
    void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }

    /// Of the latest press, also after its release, which a button still takes for a click.
    bool WasLong() const { return pointerDownTimer >= requiredHoldTime; }

    Signal<> onLongClick;
    float requiredHoldTime = 1;

private:
    void OnUpdate() override {
        if (!isPointerDown) return;
        pointerDownTimer += Time::Delta();
        if (!WasLong()) return;
        isPointerDown = false;
        onLongClick.Emit();
    }

    bool isPointerDown = false;
    float pointerDownTimer = 0;
};

}  // namespace mibbo::shell
