/*
 * Builds the parameters of each analytics event and passes them to the analytics file and the log.
 * The methods for single events end in one of the two LogEvent overloads, while user properties
 * take their own way to the file. Depending on the method, an empty text is either left out of the
 * event or drops the whole event.
 */
#include "services/analytics/firebase_analytics_manager.h"

#include "services/analytics/analytics_file.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"

namespace mibbo::services {
namespace {

// Takes and returns the object by value, so that calls can be nested; each appends at most one
// entry.
Json::Object WithOptional(Json::Object parameters, std::string_view name, std::string_view value) {
    if (!value.empty()) parameters.emplace_back(name, value);
    return parameters;
}

// The inner call runs first, so the type comes before the title. With an empty type and the title
// "Song", the result holds `video_key` and `video_title`.
Json::Object VideoParameters(std::string_view key, std::string_view type, std::string_view title) {
    return WithOptional(WithOptional({{"video_key", key}}, "video_type", type), "video_title", title);
}

}  // namespace

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName) {
    MarkInitialized();
    AnalyticsFile::AddEvent(eventName, {});
    Log::Info("[FirebaseAnalytics] LogEvent: {}", eventName);
}

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName, Json::Object parameters) {
    MarkInitialized();
    // Changes this method's own copy. A boolean true, for example, is stored as the text "true",
    // and a nested object as its JSON text.
    for (auto& [name, value] : parameters) {
        if (!value.IsString() && !value.IsNumber()) value = value.Dump();
    }
    AnalyticsFile::AddEvent(eventName, parameters);
    Log::Info("[FirebaseAnalytics] LogEvent: {} with {} parameters", eventName, parameters.size());
}

void FirebaseAnalyticsManager::LogSceneEnter(std::string_view sceneName) {
    LogEvent("scene_enter", {{"scene_name", sceneName}});
}

void FirebaseAnalyticsManager::LogSceneExit(std::string_view sceneName) {
    LogEvent("scene_exit", {{"scene_name", sceneName}});
}

void FirebaseAnalyticsManager::LogSceneTransition(std::string_view fromScene, std::string_view toScene) {
    LogEvent("scene_transition", {{"from_scene", fromScene}, {"to_scene", toScene}});
}

void FirebaseAnalyticsManager::LogGameStart(std::string_view gameName) {
    LogEvent("game_start", {{"game_name", gameName}});
}

void FirebaseAnalyticsManager::LogGameEnter(std::string_view gameName) {
    LogEvent("game_enter", {{"game_name", gameName}});
}

void FirebaseAnalyticsManager::LogGameEnd(std::string_view gameName, float durationSeconds, int score) {
    Json::Object parameters{{"game_name", gameName}, {"duration", durationSeconds}};
    // A score of 0, which is also the default, or below is left out, so an event without `score`
    // does not tell the two apart.
    if (score > 0) parameters.emplace_back("score", score);
    LogEvent("game_end", std::move(parameters));
}

void FirebaseAnalyticsManager::LogExitGame(std::string_view gameName, std::string_view gameStep) {
    LogEvent("exit_game", {{"game_name", gameName}, {"game_step", gameStep}});
}

void FirebaseAnalyticsManager::LogObjectTouch(std::string_view objectKey, std::string_view objectType) {
    LogEvent("object_touch", WithOptional({{"object_key", objectKey}}, "object_type", objectType));
}

void FirebaseAnalyticsManager::LogPropTouch(std::string_view sceneName, std::string_view propType) {
    // Both texts are required here, unlike the optional type in LogObjectTouch: one empty text
    // stops both the sending and the local record.
    if (sceneName.empty() || propType.empty()) return;
    const Json::Object parameters{{"scene_name", sceneName}, {"prop_type", propType}};
    // The same parameters go to both places. Both values are texts, so LogEvent leaves them as
    // they are.
    VelmoraAPIManager::Instance()->StartRoutine(VelmoraLogSender::SendEventLog("prop_touch", parameters));
    LogEvent("prop_touch", parameters);
}

void FirebaseAnalyticsManager::LogVideoPlay(std::string_view videoKey, std::string_view videoType,
                                            std::string_view videoTitle) {
    LogEvent("video_play", VideoParameters(videoKey, videoType, videoTitle));
}

void FirebaseAnalyticsManager::LogVideoComplete(std::string_view videoKey, std::string_view videoType,
                                                std::string_view videoTitle) {
    LogEvent("video_complete", VideoParameters(videoKey, videoType, videoTitle));
}

// Nothing is measured here: the caller decides whether this or LogVideoUnder50 fits.
void FirebaseAnalyticsManager::LogVideoUpper50(std::string_view videoKey, std::string_view videoType,
                                               std::string_view videoTitle) {
    LogEvent("video_upper50", VideoParameters(videoKey, videoType, videoTitle));
}

void FirebaseAnalyticsManager::LogVideoUnder50(std::string_view videoKey, std::string_view videoType,
                                               std::string_view videoTitle) {
    LogEvent("video_under50", VideoParameters(videoKey, videoType, videoTitle));
}

void FirebaseAnalyticsManager::LogPushNotiReceived(std::string_view pushType) {
    // An empty type drops the event, since the type is all that it would carry.
    if (!pushType.empty()) LogEvent("push_noti_received", {{"push_type", pushType}});
}

void FirebaseAnalyticsManager::LogPushNotiTapped(std::string_view pushType) {
    if (!pushType.empty()) LogEvent("push_noti_tapped", {{"push_type", pushType}});
}

// The ids 1 to 5 are positions, not days: 4 gives "day7". An id outside the table keeps its
// number, so 7 gives "unknown_7".
std::string FirebaseAnalyticsManager::GetPushTypeFromId(int id) {
    switch (id) {
        case 1: return "day1";
        case 2: return "day3";
        case 3: return "day5";
        case 4: return "day7";
        case 5: return "day14";
        case 1000: return "reward_get_22";
        case 1001: return "reward_daily_3";
        default: return fmt::format("unknown_{}", id);
    }
}

void FirebaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    // This path bypasses LogEvent, so it has to mark the start itself.
    MarkInitialized();
    AnalyticsFile::AddUserProperty(name, value);
    Log::Info("[FirebaseAnalytics] SetUserProperty: {} = {}", name, value);
}

void FirebaseAnalyticsManager::LogScreenView(std::string_view screenName, std::string_view screenClass) {
    LogEvent("screen_view", WithOptional({{"screen_name", screenName}}, "screen_class", screenClass));
}

void FirebaseAnalyticsManager::MarkInitialized() {
    // The exchange sets the flag and returns its old value, so the line is logged once per
    // instance, at the first event or property.
    if (!std::exchange(initialized, true)) Log::Info("[FirebaseAnalytics] Initialized");
}

MIBBO_REGISTER(FirebaseAnalyticsManager);

void OrvFirebaseManager::InitRuntime() {
    // Only reports. The file checks again at each entry, so a data folder opened later is still
    // used.
    if (!AnalyticsFile::IsAvailable())
        Log::Error("[FirebaseAnalytics] Not available: no data folder is open");
}

}  // namespace mibbo::services
