#pragma once

#include "rooms/cameras/bounded_follow_cam.h"

namespace mibbo::rooms {

/// Knows the bounds of the hallway, kitchen, baby room and bathroom. Any other scene gets the kitchen's.
class TinyRoomFollowCam final : public BoundedFollowCam {
public:
    /// Takes the present offset from the target as the one to keep; the baby room has a fixed one.
    void ResetInitialPosition();
    void SetLimit();
    /// In the baby room, goes to the door's end of the room. Elsewhere it does nothing.
    void ResetToBeforeDoor();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace mibbo::rooms
