#pragma once

// Flags and small tests that rooms, the HUD and games share. The flags start afresh with each run.

#include <functional>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "shell/common/touch_lock.h"

namespace mibbo::shell::CommonUtilities {

/// `if (canTouch)`, `canTouch = false`, `canTouch.Hold("Reward")`, `canTouch.Release("Reward")`.
extern TouchLock canTouch;
/// Set before a load, it leaves the screen covered: the arriving scene opens the mask and clears it.
extern bool stopEndTransition;
/// True while the character acts with a prop, so that no second such motion starts.
extern bool isMonitoring;

inline constexpr float OrientationTimeoutSeconds = 3;

/// Touches are open, and none is on the interface.
bool CheckTouchable();
/// Any finger, or the mouse when none is down.
bool IsPointerOverUI();

/// Logs "prop_touch" to analytics and to the event log.
void SendLogObjectTouch(std::string_view sceneName, std::string_view objectName);

bool IsRoomScene(std::string_view sceneName);
/// The room that a scene or prize is named after: living room 0 (also when none is), kitchen 1, bathroom 2,
/// baby room 3, yard 4, hallway 5.
int GetSpaceIndex(std::string_view str);

/// en 0 (also for any other), es 1, ja 2, ko 3, pt 4.
int GetLanguageIndex(std::string_view language);
bool IsValidLanguage(std::string_view language);

void RecursiveChangeLayer(SceneObject& obj, int layer);

/// Turns the screen, waits until it has turned or the timeout has passed, waits `delay` seconds, calls back.
Routine SetPortraitOrientation(std::function<void()> complete = {}, float delay = 0);
Routine SetLandscapeOrientation(std::function<void()> complete = {}, float delay = 0);

}  // namespace mibbo::shell::CommonUtilities
