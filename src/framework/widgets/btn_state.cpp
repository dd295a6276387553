/*
 * Shows a button's object, then spreads one usable flag over its image's opacity, its own enable
 * flag and the Button, if there is one yet.
 */
#include "framework/widgets/btn_state.h"

namespace mibbo::framework {

void BtnState::Describe(Fields<BtnState>& fields) {
    fields("img", &BtnState::img).Required();
    fields("customBtn_Event", &BtnState::customBtn_Event).Required();
}

void BtnState::SetState(bool usable) {
    Object().SetActive(true);
    img->color = kWhite.WithAlpha(usable ? 1 : 0.5f);
    customBtn_Event->btnEnable = usable;
    if (const Ref<Button> btn = GetBtn()) btn->interactable = usable;
}

MIBBO_REGISTER(BtnState);

}  // namespace mibbo::framework
