/*
 * Gives two sets of buttons their scene changes, by two different routes. The home button and
 * `MoveScene` go through `LeaveFor`, which answers false for a scene that is not built, while
 * `Switch` hands its key straight to the content manager and passes no such check here.
 */
#include "rooms/menus/scene_menus.h"

#include "framework/sound/orv_sound_manager.h"
#include "rooms/portals/leave_room.h"
#include "shell/common/common_constant.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::rooms {

void LockCanvas::Describe(Fields<LockCanvas>& fields) {
    fields("homeBtn", &LockCanvas::homeBtn).Required();
}
MIBBO_REGISTER(LockCanvas);

void LockCanvas::OnStart() {
    homeBtn->onClick.Connect(this, [] {
        framework::OrvSoundManager::Instance()->StopBGM();
        LeaveFor(shell::CommonConstant::LivingRoomScene);
    });
}

// The strings are the names by which content reaches these methods, so a method can be renamed in
// C++ while its string stays.
void MenuFunctions::Describe(Fields<MenuFunctions>& fields) {
    fields.Call("GoToLivingRoom", &MenuFunctions::GoToLivingRoom);
    fields.Call("GoToUpstairsRoom", &MenuFunctions::GoToUpstairsRoom);
    fields.Call("GoToBathRoom", &MenuFunctions::GoToBathRoom);
    fields.Call("GoToKitchen", &MenuFunctions::GoToKitchen);
    fields.Call("GoToMainMenu", &MenuFunctions::GoToMainMenu);
    fields.Call("MoveScene", &MenuFunctions::MoveScene);
}
MIBBO_REGISTER(MenuFunctions);

void MenuFunctions::MoveScene(const std::string& sceneName) {
    LeaveFor(sceneName);
}

void MenuFunctions::Switch(const std::string& sceneKey) {
    shell::ContentResourceManager::Instance()->LoadScene(sceneKey);
}

}  // namespace mibbo::rooms
