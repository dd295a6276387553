#include "services/ads/invitation_screen.h"

namespace mibbo::services {

void InvitationScreen::Describe(Fields<InvitationScreen>& fields) {
    fields.Call("Click", &InvitationScreen::Click);
    fields.Call("Close", &InvitationScreen::Close);
}
MIBBO_REGISTER(InvitationScreen);

void InvitationScreen::OnCreate() {
    Object().KeepAcrossScenes();
}

void InvitationScreen::Click() {
    onClicked.Emit();
}

void InvitationScreen::Close() {
    onClosed.Emit();
    Object().Destroy();
}

}  // namespace mibbo::services
