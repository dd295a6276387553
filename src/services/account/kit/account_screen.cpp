#include "services/account/kit/account_screen.h"

#include "engine/ui/controls/button.h"
#include "services/account/click_sound.h"

namespace mibbo::services {

MIBBO_REGISTER(AccountScreen);

void AccountScreen::Describe(Fields<AccountScreen>& fields) {
    fields.Call("Finish", &AccountScreen::Finish);
}

void AccountScreen::OnCreate() {
    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Inactive::Include))
        button->onClick.Connect(PlayClickSound);
}

void AccountScreen::Finish(bool done) {
    outcome.Succeed(done);
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace mibbo::services
