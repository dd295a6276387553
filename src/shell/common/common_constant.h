/*
 * Names the shell's scenes, and brings GameName in from the services so that shell code finds both
 * in one namespace.
 */
#pragma once

#include "services/core/game_name.h"

namespace mibbo::shell::CommonConstant {

using services::CommonConstant::GameName;

// CommonUtilities::IsRoomScene looks for Space_Scene, and LogPropTouch cuts it off, so a room's
// name must keep that part.
inline constexpr char LivingRoomScene[] = "LivingRoom_Space_Scene";
inline constexpr char HallwayScene[] = "Hallway_Space_Scene";
inline constexpr char KitchenRoomScene[] = "Kitchen_Space_Scene";
inline constexpr char BathRoomScene[] = "BathRoom_Space_Scene";
inline constexpr char BabyRoomScene[] = "BabyRoom_Space_Scene";
inline constexpr char YardScene[] = "Yard_Space_Scene";
inline constexpr char GamePlayerScene[] = "GamePlayer";
// A game played in a room carries the room's name but not Space_Scene, so IsRoomScene is false for
// it.
inline constexpr char CostumeScene[] = "BabyRoom_Ingame_Costume_Scene";
inline constexpr char BrushGameScene[] = "BathRoom_Ingame_Brush_Scene";
inline constexpr char WashDishGameScene[] = "Kitchen_InGame_Washing_Scene";
inline constexpr char CameraScene[] = "Hallway_Ingame_Camera_Scene";
inline constexpr char VideoPlayerScene[] = "VideoPlayer";
inline constexpr char VIDScene[] = "VIDScene";
inline constexpr char ARCameraScene[] = "ARCameraScene";
inline constexpr char ORGameTemp[] = "Temp_OrganizingScene";

}  // namespace mibbo::shell::CommonConstant
