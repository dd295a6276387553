/*
 * Gathers the steps that menu buttons share, each a thin call to the singleton that does the work.
 * Scene changes all pass through GoToScene, hosted games included, so they get the same
 * transition.
 */
#include "rewards/tablet/menu_actions.h"

#include "framework/sound/orv_sound_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_sound_names.h"
#include "shell/common/device_helper.h"
#include "shell/games/game_data_key.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {

void PlayButtonClick() {
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
}

void LogFunnel(std::string_view eventName) {
    services::FirebaseAnalyticsManager::Instance()->LogEvent(eventName);
}

void GoToScene(std::string sceneName) {
    shell::TransitionManager::Instance()->LoadLevel(std::move(sceneName));
}

void GoToHostedGame(std::string dataKey) {
    // The key travels to the game player scene in this shared variable, not as an argument, so it
    // is set before the load begins.
    shell::GameDataKey::DataKey = std::move(dataKey);
    GoToScene(shell::CommonConstant::GamePlayerScene);
}

void OpenPanel(const std::string& contentKey) {
    shell::UIRootCanvas::Instance()->GetPanelAsync(contentKey);
}

bool IsPhone() {
    return shell::DeviceHelper::Instance()->IsMobile();
}

}  // namespace mibbo::rewards
