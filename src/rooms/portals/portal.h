#pragma once

#include "engine/scene/event.h"
#include "rooms/touch/touchable.h"
#include "shell/transition/player_position_data.h"

namespace mibbo::rooms {

/// A door: a tap leads to another room, and Mibbo arrives from that room at this object's own pose.
class Portal final : public Component, public ITouchable {
public:
    static void Describe(Fields<Portal>& fields);

    void OnTouch(Vec3 point) override;
    bool IsTouchable() override;

    std::string sceneName;
    /// Such as "LivingRoomToKitchen". He arrives at the portal there whose own key names both rooms.
    std::string sceneSpawnId;
    /// Unless it is at the origin, he arrives here instead.
    shell::PlayerPositionData m_TargetPlayerPosition;
    /// For the door to swing open.
    Event<> onEntered;
};

}  // namespace mibbo::rooms
