/*
 * Tracks presses on a control and springs its drawn scale towards `pressedScale` while any is
 * held, and back to 1 after.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas.h"

namespace mibbo {

void Control::Describe(Fields<Control>& fields) {
    fields("interactable", &Control::interactable);
    fields("pressedScale", &Control::pressedScale);
    fields("lockedWash", &Control::lockedWash);
}

bool Control::IsInteractable() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        const UiGroup* group = above->Find<UiGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return interactable && IsRunning();
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) ++presses;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press made while locked was not counted, yet its release still arrives here.
    presses = std::max(presses - 1, 0);
}

void Control::OnUpdate() {
    constexpr float kStiffness = 900;
    constexpr float kDamping = 20;
    const float goal = IsPressed() ? pressedScale : 1;
    // Both must be small, since the spring also passes its goal at speed.
    if (std::abs(goal - shownScale) < 1e-3f && std::abs(scaleSpeed) < 1e-2f) {
        shownScale = goal;
        scaleSpeed = 0;
        return;
    }
    // Critical damping would be 2 * sqrt(900) = 60, so at 20 it overshoots and bounces.
    scaleSpeed += (kStiffness * (goal - shownScale) - kDamping * scaleSpeed) * Time::UnscaledDelta();
    shownScale += scaleSpeed * Time::UnscaledDelta();
}

void Control::OnDisable() {
    presses = 0;
    shownScale = 1;
    scaleSpeed = 0;
}

}  // namespace mibbo
