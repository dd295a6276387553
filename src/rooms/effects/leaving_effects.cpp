#include "rooms/effects/leaving_effects.h"

#include "rooms/entries/object_linked_video.h"
#include "rooms/portals/leave_room.h"
#include "rooms/portals/player_return_position.h"

namespace mibbo::rooms {

void GameEffect::Describe(Fields<GameEffect>& fields) {
    fields("gameSceneName", &GameEffect::gameSceneName);
    fields("useGamePlayer", &GameEffect::useGamePlayer);
}
MIBBO_REGISTER(GameEffect);

void GameEffect::Handle() {
    PlayerReturnPosition::StoreFor(Object());
    useGamePlayer ? LeaveForGame(gameSceneName) : LeaveFor(gameSceneName);
}

void VideoEffect::Describe(Fields<VideoEffect>& fields) {
    fields("objectKey", &VideoEffect::objectKey);
}
MIBBO_REGISTER(VideoEffect);

void VideoEffect::Handle() {
    PlayerReturnPosition::StoreFor(Object());
    TryPlayObjectLinkedVideo(objectKey, "VideoEffect");
}

}  // namespace mibbo::rooms
