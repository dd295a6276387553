#pragma once

#include "rooms/cameras/bounded_follow_cam.h"

namespace mibbo::rooms {

/// The hallway's camera. It also logs the visit to the hallway, whatever the scene.
class HallwayFollowCam final : public BoundedFollowCam {
public:
    /// Sets the bounds of both axes.
    void LimitZPosForHallway();
    void LimitXPos();
    /// Leaves the hallway's own bounds alone.
    void LimitZPos();
    void LimitZPosForKitchen();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace mibbo::rooms
