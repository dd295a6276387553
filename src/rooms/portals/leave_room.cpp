#include "rooms/portals/leave_room.h"

#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rooms {

bool IsLeaving() {
    const auto transition = shell::TransitionManager::Instance();
    return transition && transition->IsLoading();
}

void LeaveFor(const std::string& sceneName) {
    const auto transition = shell::TransitionManager::Instance();
    if (!transition) return Log::Error("TransitionManager.Instance is null");
    transition->LoadLevel(sceneName, 0);
}

void LeaveForGame(const std::string& dataKey) {
    if (IsLeaving()) return;
    if (!dataKey.empty()) shell::GameDataKey::DataKey = dataKey;
    LeaveFor("GamePlayer");
}

}  // namespace mibbo::rooms
