#include "rooms/cameras/tiny_room_follow_cam.h"

#include "engine/scene/scenes.h"
#include "shell/common/common_constant.h"

namespace mibbo::rooms {
namespace {

using BoundsByAspect = BoundedFollowCam::BoundsByAspect;

constexpr BoundsByAspect kHallwayBounds{{{-4, 13.7f, -12.6f, 13}, {-4, 12.7f, -10, 13}, {-1, 12, -12.5f, 3}}};
constexpr BoundsByAspect kBabyRoomBounds{
    {{26.8f, 47.8f, -44.6f, -10.73f}, {26.8f, 47.8f, -44.6f, -10.73f}, {32, 43.9f, -44.6f, -10.73f}}};
constexpr BoundsByAspect kBathroomBounds{
    {{50, 63, 3.15f, 13.4f}, {50, 63, 3.4f, 13.4f}, {50, 63, 4.68f, 11.9f}}};
constexpr Vec3 kBabyRoomOffset{0, 6.05f, -18.63f};

bool IsInBabyRoom() {
    return Scenes::CurrentName() == shell::CommonConstant::BabyRoomScene;
}

}  // namespace

MIBBO_REGISTER(TinyRoomFollowCam);

// Before any start hook, since one of those moves Mibbo to the door that he came in by.
void TinyRoomFollowCam::OnCreate() {
    ResetInitialPosition();
}

void TinyRoomFollowCam::OnStart() {
    SetLimit();
}

void TinyRoomFollowCam::ResetInitialPosition() {
    if (IsInBabyRoom()) {
        initialOffset = kBabyRoomOffset;
    } else {
        MeasureOffset();
    }
}

void TinyRoomFollowCam::SetLimit() {
    const BoundsByAspect& bounds = IsInHallway()    ? kHallwayBounds
                                   : IsInBabyRoom() ? kBabyRoomBounds
                                   : Scenes::CurrentName() == shell::CommonConstant::BathRoomScene
                                       ? kBathroomBounds
                                       : kKitchenBounds;
    if (limitX) TakeXBounds(bounds);
    if (limitZ) TakeZBounds(bounds);
}

void TinyRoomFollowCam::ResetToBeforeDoor() {
    if (!IsInBabyRoom()) return;
    SetLimit();
    const Vec3 position = Object().Position();
    Object().SetPosition({minX, position.y, position.z});
    ResetInitialPosition();
}

}  // namespace mibbo::rooms
