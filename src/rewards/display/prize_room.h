#pragma once

#include <string>

#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rewards {

/// The scene of the room in which a prize belongs.
inline std::string RoomSceneOf(std::string_view nameKey) {
    using namespace shell::CommonConstant;
    constexpr const char* kScenes[] = {LivingRoomScene, KitchenRoomScene, BathRoomScene,
                                       BabyRoomScene,   YardScene,        HallwayScene};
    return kScenes[shell::CommonUtilities::GetSpaceIndex(nameKey)];
}

}  // namespace mibbo::rewards
