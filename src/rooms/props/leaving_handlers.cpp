/*
 * Answers a touch by moving on to another scene, a game or a linked video. The tooth, shower and
 * portal reactions have fixed targets and ignore the prop, while the others read their target from
 * its fields.
 */
#include "rooms/props/leaving_handlers.h"

#include "rooms/entries/object_linked_video.h"
#include "rooms/portals/leave_room.h"
#include "shell/common/common_constant.h"

namespace mibbo::rooms {

void ActivityToothEffectHandler::Handle(CommonTouchableSystem&) {
    LeaveFor(shell::CommonConstant::BrushGameScene);
}

void ActivityShowerEffectHandler::Handle(CommonTouchableSystem&) {
    LeaveFor("BathRoom_Ingame_BathGame");
}

void PortalTouch::Handle(CommonTouchableSystem&) {
    LeaveFor(shell::CommonConstant::HallwayScene);
}

void GameHandler::Handle(CommonTouchableSystem& ctx) {
    // With no name there is nowhere to go, so the error is logged and the room stays.
    if (ctx.gameSceneName.empty()) return Log::Error("Game scene name is not set");
    ctx.m_UseGamePlayer ? LeaveForGame(ctx.gameSceneName) : LeaveFor(ctx.gameSceneName);
}

void VideoLinkedEffectHandler::Handle(CommonTouchableSystem& ctx) {
    // The second argument names the calling handler; it is all that differs between the two video
    // kinds here.
    TryPlayObjectLinkedVideo(ctx.objectKey, "VideoLinkedEffectHandler");
}

void VideoLinkedAltEffectHandler::Handle(CommonTouchableSystem& ctx) {
    TryPlayObjectLinkedVideo(ctx.objectKey, "VideoLinkedAltEffectHandler");
}

}  // namespace mibbo::rooms
