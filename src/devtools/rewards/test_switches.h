#pragma once

// The testers' switches, stored settings where 1 is on and anything else off.

#include <string_view>

#include "engine/storage/stored_settings.h"

namespace mibbo::devtools {

/// The overlay of the whole house's prizes.
inline constexpr char kUsingRewardTestUI[] = "UsingRewardTestUI";
/// The overlay of the current room's prizes.
inline constexpr char kUsingSpaceRewardTestUI[] = "UsingSpaceRewardTestUI";
/// The login gift reads the second; the first is the testers' own record of what they chose.
inline constexpr char kUseLoginReward[] = "UseLoginReward";
inline constexpr char kUsingLoginReward[] = "UsingLoginReward";

inline bool IsSwitchOn(std::string_view key) {
    return StoredSettings::GetInt(key) == 1;
}

}  // namespace mibbo::devtools
