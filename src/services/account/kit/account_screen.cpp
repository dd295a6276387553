#include "services/account/kit/account_screen.h"

#include "engine/core/run_state.h"
#include "engine/scene/running_set.h"
#include "engine/ui/controls/button.h"
#include "services/account/click_sound.h"

namespace mibbo::services {
namespace {

/// By their comings and goings rather than a search of the scenes, which would be asked for every frame. A
/// list and not a count: a screen that goes after the run's end has cleared it takes nothing from the next.
RunState<RunningSet<AccountScreen>> shown;

}  // namespace

MIBBO_REGISTER(AccountScreen);

bool AccountScreen::AnyShown() {
    return !shown->Members().empty();
}

void AccountScreen::Describe(Fields<AccountScreen>& fields) {
    fields.Call("Finish", &AccountScreen::Finish);
}

void AccountScreen::OnCreate() {
    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Inactive::Include))
        button->onClick.Connect(PlayClickSound);
}

void AccountScreen::OnEnable() {
    shown->Add(this);
}

void AccountScreen::OnDisable() {
    shown->Remove(this);
}

void AccountScreen::Finish(bool done) {
    outcome.Succeed(done);
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace mibbo::services
