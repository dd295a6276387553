/*
 * Carries out button clicks: moving to another game, closing a pop-up or going home. Both ways out
 * of the scene first check that no departure is under way, so repeated clicks do nothing more.
 */
#include "games/tracing/tidyup/click_handler.h"

#include "framework/sound/orv_sound_manager.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "rooms/portals/leave_room.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(ClickHandler);

void ClickHandler::Describe(Fields<ClickHandler>& fields) {
    fields.Call("MoveGameScene", &ClickHandler::MoveGameScene);
    fields.Call("ClosePopup", &ClickHandler::ClosePopup);
    fields.Call("ClickHomeBtn", &ClickHandler::ClickHomeBtn);
}

void ClickHandler::MoveGameScene(std::string sceneName) {
    // Tested before the sounds are silenced, so a refused move leaves them playing.
    if (rooms::IsLeaving() || !rooms::CanLeaveFor(sceneName)) return;
    if (const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance())
        manager->sounds.Silence();
    rooms::LeaveFor(sceneName);
}

void ClickHandler::ClosePopup(Ref<SceneObject> target) {
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
    if (target) target->SetActive(false);
}

// The scene name is ignored; the manager decides where home leads, and without a manager only the
// click is heard.
void ClickHandler::ClickHomeBtn(std::string /*sceneName*/) {
    if (rooms::IsLeaving()) return;
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
    if (const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance())
        manager->HomeButton();
}

}  // namespace mibbo::games::tidyup
