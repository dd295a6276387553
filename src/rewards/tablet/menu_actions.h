#pragma once

// What the buttons of the tablet, the shelf and the mission board have in common.

#include <string>

namespace mibbo::rewards {

void PlayButtonClick();
void LogFunnel(std::string_view eventName);

/// Through the transition.
void GoToScene(std::string sceneName);
void GoToHostedGame(std::string dataKey);

/// Shows the pop-up of that key, in place of the one that is open.
void OpenPanel(const std::string& contentKey);

bool IsPhone();

}  // namespace mibbo::rewards
