#pragma once

#include <string>
#include <string_view>

#include "services/analytics/funnel_constants.h"
#include "services/core/lasting_service.h"

namespace mibbo::services {

/// The one door for analytics. Each call is recorded at once, and none fails.
class FirebaseAnalyticsManager final : public LastingService<FirebaseAnalyticsManager> {
public:
    void LogEvent(std::string_view eventName);
    /// `LogEvent("ui_click", {{"ui", "map"}})`. Texts and numbers keep their kind; anything else becomes
    /// text.
    void LogEvent(std::string_view eventName, Json::Object parameters);

    void LogSceneEnter(std::string_view sceneName);
    void LogSceneExit(std::string_view sceneName);
    void LogSceneTransition(std::string_view fromScene, std::string_view toScene);
    void LogGameStart(std::string_view gameName);
    void LogGameEnter(std::string_view gameName);
    void LogGameEnd(std::string_view gameName, float durationSeconds, int score = 0);
    void LogExitGame(std::string_view gameName, std::string_view gameStep);
    void LogObjectTouch(std::string_view objectKey, std::string_view objectType = {});
    /// Also goes to the event log. Nothing is sent when either text is empty.
    void LogPropTouch(std::string_view sceneName, std::string_view propType);

    // An empty type or title is left out.
    void LogVideoPlay(std::string_view videoKey, std::string_view videoType, std::string_view videoTitle);
    void LogVideoComplete(std::string_view videoKey, std::string_view videoType, std::string_view videoTitle);
    void LogVideoUpper50(std::string_view videoKey, std::string_view videoType, std::string_view videoTitle);
    void LogVideoUnder50(std::string_view videoKey, std::string_view videoType, std::string_view videoTitle);

    void LogPushNotiReceived(std::string_view pushType);
    void LogPushNotiTapped(std::string_view pushType);
    static std::string GetPushTypeFromId(int id);

    void SetUserProperty(std::string_view name, std::string_view value);
    void LogScreenView(std::string_view screenName, std::string_view screenClass = {});

private:
    void MarkInitialized();

    bool initialized = false;
};

namespace OrvFirebaseManager {

/// Says at start-up if analytics have nowhere to go. Logging does not wait for it.
void InitRuntime();

}  // namespace OrvFirebaseManager

}  // namespace mibbo::services
