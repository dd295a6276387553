/*
 * Loads the praise panel for one request at a time and, if that fails, takes the way out the
 * player would have had on the panel. A new request first stops the one before it, logs the
 * completed game and then starts a routine, whose handle is what cancelling and the loading check
 * work on. The routine ends by handing its arguments to the panel, or else by running an action or
 * going back to the last room.
 */
#include "shell/praise/praise_motion_panel_ctrl.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "shell/common/shell_analytics.h"
#include "shell/praise/praise_motion_panel.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell::PraiseMotionPanelCtrl {
namespace {

using Action = std::function<void()>;

RoutineHandle request;

[[maybe_unused]] const ConnectionId kCancelOnUnload = Scenes::Unloaded().Connect([](const std::string&) {
    // Asked before the cancel, since afterwards there is no running request left to report.
    if (IsLoading())
        Log::Info("[PraiseMotionPanelCtrl] Cancelling PraiseMotionPanel loading due to scene change");
    CancelCurrentOperation();
});

/// Throws FutureError.
PraiseMotionPanel& Instantiate(const Future<Asset<Template>>& load) {
    SceneObject& made = load.Value()->Instantiate();
    if (auto* panel = made.Find<PraiseMotionPanel>()) return *panel;
    // The copy is already in the scene, so it is removed before the error goes to the same handler
    // as a failed load.
    made.Destroy();
    throw FutureError("the template has no PraiseMotionPanel component");
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine LoadAndShow(CommonConstant::GameName gameName, float time, Action onClosed, Action onHome) {
    const Future<Asset<Template>> load = Assets::LoadAsync<Template>("PraiseMotionPanel");
    co_await load.Done();
    try {
        co_return Instantiate(load).Show(gameName, time, onClosed, onHome);
    } catch (const FutureError& error) {
        Log::Error("[PraiseMotionPanelCtrl] Failed to load panel: PraiseMotionPanel, Error: {}",
                   error.what());
    }

    // The game waits for one of its actions. An action that loads a scene would be dropped during a load.
    const Ref<TransitionManager> transition = TransitionManager::Instance();
    // C++ allows no co_await inside a catch handler, so the fallback stands after it; success has
    // already left by co_return. The manager is tested on each check because it may go away during
    // the wait.
    co_await While{[&transition] { return transition && transition->IsLoading(); }};
    // With time 3 and no closed action nothing happens, as the second branch needs time at or
    // below 0. With time 0 and no home action the last room is loaded.
    if (const Action& wayOut = time > 0 ? onClosed : onHome) {
        wayOut();
    } else if (transition && time <= 0) {
        transition->LoadLastSpaceRoomLevel();
    }
}

}  // namespace

void ShowPraiseMotionPanel(CommonConstant::GameName gameName, float time, Action onPopupClosedAction,
                           Action homeAction) {
    CancelCurrentOperation();
    ShellAnalytics::LogGameComplete(gameName);
    request = StartTask(LoadAndShow(gameName, time, std::move(onPopupClosedAction), std::move(homeAction)));
}

void CancelCurrentOperation() {
    if (IsLoading()) Log::Info("[PraiseMotionPanelCtrl] PraiseMotionPanel loading was cancelled");
    request.Stop();
}

// Stays true after a failed load too, while the routine waits for a transition to end.
bool IsLoading() {
    return request.IsRunning();
}

}  // namespace mibbo::shell::PraiseMotionPanelCtrl
