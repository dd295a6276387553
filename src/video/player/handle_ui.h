#pragma once

#include "engine/scene/component.h"

namespace mibbo::video {

/// The ways out of the player's scene. The first two go through the interstitial when it is due.
class HandleUI final : public Component {
public:
    static void Describe(Fields<HandleUI>& fields);

    /// To the room that started the film, or else the living room.
    void MoveToContextReturnScene();
    /// To the scene that `PlayVideo` stored.
    void MoveToPrevScene();
    void MoveToLivingRoom();
    /// The older way to start the player: through stored settings, without a playback context.
    void PlayVideo(int index);
};

}  // namespace mibbo::video
