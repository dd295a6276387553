/*
 * Announces a touched prop to the rest of the game through PropTouched, then logs it. Both loggers
 * emit the object's name unchanged and differ in what they send on: one shortens and lowers the
 * names, the other passes them as they are.
 */
#include "rooms/props/prop_log.h"

#include "engine/scene/scenes.h"
#include "framework/text/string_utils.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/common_utilities.h"
#include "shell/common/play_events.h"

namespace mibbo::rooms {

std::string CurrentRoomName() {
    const std::string& scene = Scenes::CurrentName();
    // Without a "_", find gives npos and substr keeps the whole name: "Hallway" becomes "hallway".
    return framework::StringUtils::ToLower(scene.substr(0, scene.find('_')));
}

void LogPropTouch(const SceneObject& prop) {
    shell::PlayEvents::PropTouched().Emit(prop.Name());
    services::FirebaseAnalyticsManager::Instance()->LogPropTouch(
        CurrentRoomName(), framework::StringUtils::ToLower(prop.Name()));
}

void LogObjectTouch(const SceneObject& prop) {
    shell::PlayEvents::PropTouched().Emit(prop.Name());
    shell::CommonUtilities::SendLogObjectTouch(Scenes::CurrentName(), prop.Name());
}

}  // namespace mibbo::rooms
