/*
 * Passes a click on as `onClick`, unless the button or a group above is locked.
 */
#include "engine/ui/controls/button.h"

namespace mibbo {

MIBBO_REGISTER(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Emit();
}

}  // namespace mibbo
