#pragma once

// What one scene leaves for the next. All of it starts afresh with each run.

#include <optional>
#include <string>

#include "shell/collection/surprise_egg_data.h"

namespace mibbo::shell::GameDataKey {

/// The GameData of the next game to host. Set it before loading the host scene, which clears it as it ends.
extern std::string DataKey;
/// The surprise-egg game was entered from the timer egg, not the mission egg.
extern bool FromTimerEgg;
/// The prize just granted, until a room has shown it.
extern std::optional<SurpriseEggDataInfo> RewardDataInfo;

// Keys of stored settings, each 1 once it has happened.
inline constexpr char DailyMissionCompleted[] = "DailyMissionCompleted";
inline constexpr char DailyEggCompleted[] = "DailyEggCompleted";
inline constexpr char EndedLoginRewardKey[] = "EndedLoginRewardKey";

}  // namespace mibbo::shell::GameDataKey
