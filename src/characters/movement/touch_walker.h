#pragma once

#include "characters/movement/player_controller.h"

namespace mibbo::characters {

class EmotionController;

/// A controller that walks to a tapped point, and steers by a drag anywhere on the screen.
class TouchWalker : public PlayerController {
public:
    static void Describe(Fields<TouchWalker>& fields);

    virtual void PlayerPosition() { PlaceAtSpawnPortal(); }

    Ref<EmotionController> emotionController;
    Ref<TouchWalker> playerMovement;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnTap(const Touch& touch) override;

private:
    const PlayerController* IdleSubject() const override { return playerMovement.Get(); }
    void OnDragged() override;
    void SteerByDrag();
    void FollowPath();
};

}  // namespace mibbo::characters
