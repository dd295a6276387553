#include "rooms/cameras/hallway_follow_cam.h"

#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/funnel_constants.h"

namespace mibbo::rooms {
namespace {

using BoundsByAspect = BoundedFollowCam::BoundsByAspect;

constexpr BoundsByAspect kHallwayBounds{{{-4, 11.7f, -11.6f, 13}, {-4, 12.7f, -10, 13}, {-1, 11, -11.5f, 3}}};
constexpr BoundsByAspect kOtherBounds{{{28, 48, 0, 0}, {27.5f, 48, 0, 0}, {28.5f, 43.8f, 0, 0}}};

}  // namespace

MIBBO_REGISTER(HallwayFollowCam);

// Before any start hook, since one of those moves Mibbo to the door that he came in by.
void HallwayFollowCam::OnCreate() {
    MeasureOffset();
}

void HallwayFollowCam::OnStart() {
    if (limitX) IsInHallway() ? LimitZPosForHallway() : LimitXPos();
    if (limitZ) LimitZPos();
    services::FirebaseAnalyticsManager::Instance()->LogEvent(
        services::FunnelConstants::USER_FLOW_HallwayROOM_SCEME);
}

void HallwayFollowCam::LimitZPosForHallway() {
    TakeXBounds(kHallwayBounds);
    TakeZBounds(kHallwayBounds);
}

void HallwayFollowCam::LimitXPos() {
    TakeXBounds(kOtherBounds);
}

void HallwayFollowCam::LimitZPos() {
    if (!IsInHallway()) LimitZPosForKitchen();
}

void HallwayFollowCam::LimitZPosForKitchen() {
    TakeZBounds(kKitchenBounds);
}

}  // namespace mibbo::rooms
