#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace mibbo {

/// Base of buttons and their kin. It needs a graphic that takes touches, on its object or below. A press
/// squashes it on a spring, and a locked one pales; both only in drawing, so they disturb no tween.
/// One that overrides `OnUpdate` or `OnDisable` must call this one's too.
class Control : public UiComponent, public IPointerDown, public IPointerUp {
public:
    static void Describe(Fields<Control>& fields);

    /// Whether it is running, and neither it nor a group above it is locked.
    bool IsInteractable() const;
    bool IsPressed() const { return presses > 0; }
    float ShownScale() const { return shownScale; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable = true;
    float pressedScale = 0.9f;
    /// The colours of a locked one move towards this, as far as its alpha says.
    Color lockedWash{0.86f, 0.84f, 0.91f, 0.65f};

protected:
    void OnCreate() override { GetRect(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    int presses = 0;
    float shownScale = 1;
    float scaleSpeed = 0;
};

}  // namespace mibbo
