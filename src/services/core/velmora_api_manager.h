#pragma once

#include <string>
#include <string_view>

#include "services/core/lasting_service.h"

namespace mibbo::services {

/// Sets up the account, and reports the app's start and each move to the background. As it outlasts every
/// scene, others start their event-log routines on it:
///
///     VelmoraAPIManager::Instance()->StartRoutine(VelmoraLogSender::SendEventLog("enter_livingroom"));
class VelmoraAPIManager final : public LastingService<VelmoraAPIManager> {
public:
    static void InitApplication() { Instance(); }

    /// Names the game that was launched last; an empty key counts as "Unknown".
    void SetCurrentGameKey(std::string_view dataKey) {
        currentGameKey = dataKey.empty() ? "Unknown" : dataKey;
    }
    /// Where the child is now: "ad", or the scene's short name.
    std::string GetAppBackgroundLastContext() const;

    /// Renews the account's tokens after a moment, as at start.
    void RefreshToken();

private:
    void OnBecomeInstance() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    std::string currentGameKey = "Unknown";
};

namespace AppFirstOpenLogger {

/// Sends "start_app", and on the first start ever also "ubid". Never throws.
void Send(Component& runner);

}  // namespace AppFirstOpenLogger

}  // namespace mibbo::services
