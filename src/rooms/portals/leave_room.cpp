#include "rooms/portals/leave_room.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/games/game_data.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rooms {
namespace {

/// Only what content/unbuilt.yaml lists: any other missing name is a fault, and the load reports it.
bool IsUnbuilt(std::string_view kind, const std::string& name) {
    return !Assets::Exists(kind, name) && CurrentAssetStore()->IsUnbuilt(name);
}

}  // namespace

bool IsLeaving() {
    const auto transition = shell::TransitionManager::Instance();
    return transition && transition->IsLoading();
}

bool CanLeaveFor(const std::string& sceneName) {
    return !IsUnbuilt(SceneData::kKind, sceneName);
}

bool CanLeaveForGame(const std::string& dataKey) {
    return !IsUnbuilt(shell::GameData::kKind, dataKey.empty() ? shell::GameDataKey::DataKey : dataKey);
}

bool LeaveFor(const std::string& sceneName) {
    if (!CanLeaveFor(sceneName)) {
        Log::Info("[LeaveRoom] {} is not built; staying", sceneName);
        return false;
    }
    const auto transition = shell::TransitionManager::Instance();
    if (!transition) {
        Log::Error("TransitionManager.Instance is null");
        return false;
    }
    return transition->LoadLevel(sceneName, 0);
}

bool LeaveForGame(const std::string& dataKey) {
    // Asked before the key is set, which a dropped request would otherwise change under the game on its way.
    if (IsLeaving()) return false;
    if (!CanLeaveForGame(dataKey)) {
        Log::Info("[LeaveRoom] {} is not built; staying", dataKey);
        return false;
    }
    if (!dataKey.empty()) shell::GameDataKey::DataKey = dataKey;
    return LeaveFor(shell::CommonConstant::GamePlayerScene);
}

bool LeaveForCamera() {
    // Only for a load that is taken: raised for one that is dropped or refused, the flag would leave some
    // other scene covered for good.
    if (!LeaveFor(shell::CommonConstant::CameraScene)) return false;
    shell::CommonUtilities::stopEndTransition = true;
    return true;
}

}  // namespace mibbo::rooms
