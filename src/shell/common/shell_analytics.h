#pragma once

// The analytics events that the shell sends, with the names that reports know scenes and games by.

#include <string>
#include <string_view>

#include "shell/common/common_constant.h"

namespace mibbo::shell::ShellAnalytics {

void LogSceneTransition(const std::string& fromScene, const std::string& toScene);
void LogSceneEnter(std::string_view sceneName);
void LogPropTouch(std::string_view sceneName, std::string_view objectName);
/// Nothing for a name that is no game.
void LogGameComplete(CommonConstant::GameName gameName);
void LogFixedButton(const std::string& ui);

}  // namespace mibbo::shell::ShellAnalytics
