#pragma once

// Where the camera stands while a prize is presented.

#include <string_view>

#include "engine/core/math.h"

namespace mibbo::shell {
struct SurpriseEggDataInfo;
}

namespace mibbo::rewards {

/// In the bathroom the camera goes straight toward the prize by so many units, and then aside.
namespace BathroomRewardCameraConfig {

inline constexpr float DefaultMoveAmount = 7.3f;
inline constexpr Vec3 DefaultOffset{0};

float GetMoveAmount(std::string_view nameKey);
Vec3 GetOffset(std::string_view nameKey);

}  // namespace BathroomRewardCameraConfig

Vec3 RewardCameraPosition(std::string_view sceneName, const shell::SurpriseEggDataInfo& prize,
                          Vec3 prizePosition, Vec3 cameraPosition);

}  // namespace mibbo::rewards
