#include "rooms/props/prop_log.h"

#include "engine/scene/scenes.h"
#include "framework/text/string_utils.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

std::string CurrentRoomName() {
    const std::string& scene = Scenes::CurrentName();
    return framework::StringUtils::ToLower(scene.substr(0, scene.find('_')));
}

void LogPropTouch(const SceneObject& prop) {
    services::FirebaseAnalyticsManager::Instance()->LogPropTouch(
        CurrentRoomName(), framework::StringUtils::ToLower(prop.Name()));
}

void LogObjectTouch(const SceneObject& prop) {
    shell::CommonUtilities::SendLogObjectTouch(Scenes::CurrentName(), prop.Name());
}

}  // namespace mibbo::rooms
