/*
 * Turns shell events into analytics calls, translating scene names and game kinds into the words
 * that the reports use. Everything goes to Firebase, and a prop touch also goes to the event log.
 * The two lookup helpers answer with an empty text when nothing fits, and each caller decides what
 * to do with that.
 */
#include "shell/common/shell_analytics.h"

#include "engine/core/replace_all.h"
#include "framework/text/string_utils.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"

namespace mibbo::shell::ShellAnalytics {
namespace {

using CommonConstant::GameName;
using framework::StringUtils::ToLower;
using services::FirebaseAnalyticsManager;

// The result points at a literal, so it stays valid after the lowered copy of the name is gone.
// "Yard_Space_Scene" gives "garden".
std::string_view RoomOf(std::string_view sceneName) {
    constexpr std::pair<std::string_view, std::string_view> kRooms[] = {
        {"livingroom", "livingroom"}, {"babyroom", "babyroom"}, {"bathroom", "bathroom"},
        {"kitchen", "kitchen"},       {"yard", "garden"},       {"hallway", "hallway"}};
    const std::string name = ToLower(sceneName);
    for (const auto& [token, room] : kRooms) {
        if (name.find(token) != std::string::npos) return room;
    }
    return "";
}

std::string_view GameTypeOf(GameName gameName) {
    switch (gameName) {
        case GameName::Tracing: return "tracing";
        case GameName::Coloring: return "coloring";
        case GameName::Organizing: return "cleaning";
        case GameName::Cooking: return "cooking";
        case GameName::Washing: return "dishwash";
        case GameName::Dressup: return "dress";
        case GameName::ToycarWash: return "carwash";
        case GameName::Bathe: return "bath";
        case GameName::Brushing: return "toothbrush";
        // These two have no type to report, and the empty text keeps LogGameComplete from sending
        // an event.
        case GameName::None:
        case GameName::Camera: break;
    }
    return "";
}

}  // namespace

void LogSceneTransition(const std::string& fromScene, const std::string& toScene) {
    FirebaseAnalyticsManager::Instance()->LogSceneTransition(fromScene, toScene);
}

void LogSceneEnter(std::string_view sceneName) {
    // A scene that matches no room is still logged, with an empty scene value.
    const std::string_view room = RoomOf(sceneName);
    Log::Info("[TransitionManager] SendFirebaseLogEvent : {}", room);
    FirebaseAnalyticsManager::Instance()->LogEvent("scene_enter", {{"scene", room}});
}

void LogPropTouch(std::string_view sceneName, std::string_view objectName) {
    // Lowering comes first because the suffix is matched in lower case: "LivingRoom_Space_Scene"
    // becomes "livingroom". RoomOf is not used here, so the yard is logged as "yard", not
    // "garden".
    const std::string scene = ReplaceAll(ToLower(sceneName), "_space_scene", "");
    const Json::Object parameters{{"scene", scene}, {"prop_type", objectName}};
    // SendEventLog yields a routine, which the manager runs; the Firebase call below does not wait
    // for it to end.
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraLogSender::SendEventLog("prop_touch", parameters));
    FirebaseAnalyticsManager::Instance()->LogEvent("prop_touch", parameters);
}

void LogGameComplete(GameName gameName) {
    const std::string_view type = GameTypeOf(gameName);
    if (!type.empty()) FirebaseAnalyticsManager::Instance()->LogEvent("game_complete", {{"gameType", type}});
}

void LogFixedButton(const std::string& ui) {
    FirebaseAnalyticsManager::Instance()->LogEvent("ui_click", {{"component", "Fixedbuttons"}, {"ui", ui}});
    // The button is part of this event's name, so each value of ui makes an event of its own:
    // "home" gives "userflow_commonbutton_home".
    FirebaseAnalyticsManager::Instance()->LogEvent("userflow_commonbutton_" + ui);
}

}  // namespace mibbo::shell::ShellAnalytics
