#pragma once

/// Names in the table of common sounds, for `OrvSoundManager::PlayCommonSound`.
namespace mibbo::shell::CommonSoundNames {

inline constexpr char LockSound[] = "LockSound";
inline constexpr char TeleportAppear[] = "teleport_appear";
inline constexpr char TeleportDisappear[] = "teleport_disappear";
inline constexpr char ButtonClick[] = "button";
inline constexpr char scroll[] = "scroll_u";
inline constexpr char ItemButtonClick[] = "item_button";
inline constexpr char RewardGet[] = "item_space";

}  // namespace mibbo::shell::CommonSoundNames
