/*
 * Shows one of two objects for its state and, in a group, switches the previous choice off when
 * another comes on. `SetOn` reports changes, while `SetOnQuietly` does the showing and the group's
 * record. Enabling repeats the latter, which tells the group who starts on.
 */
#include "engine/ui/controls/toggle.h"

namespace mibbo {

MIBBO_REGISTER(Toggle);
MIBBO_REGISTER(ToggleGroup);

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields("allowNone", &ToggleGroup::allowNone);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields("isOn", &Toggle::isOn);
    fields("whenOn", &Toggle::whenOn);
    fields("whenOff", &Toggle::whenOff);
    fields("group", &Toggle::group);
    fields("onValueChanged", &Toggle::onValueChanged);
    fields.Call("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnQuietly(on);
    onValueChanged.Emit(on);
}

void Toggle::SetOnQuietly(bool on) {
    isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
    if (!on || !group) return;
    // Records the new choice before the old one's handlers run. The old one goes off through
    // `SetOn`, so it raises its event even when this change is quiet.
    const Ref<Toggle> before = std::exchange(group->chosen, this);
    if (before && before != this) before->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn && group && !group->allowNone;
    if (IsInteractable() && !mustStayOn) SetOn(!isOn);
}

}  // namespace mibbo
