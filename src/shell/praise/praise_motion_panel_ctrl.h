#pragma once

#include <functional>

#include "shell/common/common_constant.h"

namespace mibbo::shell::PraiseMotionPanelCtrl {

/// Logs the game as complete, then loads the praise panel and shows it. With `time` above 0 the panel closes
/// itself that many seconds after its voice; otherwise it waits for replay (`onPopupClosedAction`) or home.
///
/// A request still loading is abandoned by the next one and by a scene change, and calls nothing. If the
/// panel cannot be loaded, the closed action runs when `time` is above 0, else the home action.
void ShowPraiseMotionPanel(CommonConstant::GameName gameName, float time,
                           std::function<void()> onPopupClosedAction = {},
                           std::function<void()> homeAction = {});
void CancelCurrentOperation();
bool IsLoading();

}  // namespace mibbo::shell::PraiseMotionPanelCtrl
