#pragma once

#include "engine/scene/component.h"
#include "shell/transition/player_position_data.h"

namespace mibbo::rooms {

/// Where Mibbo stands when he comes back from the game or film that its object leads to.
class PlayerReturnPosition final : public Component {
public:
    static void Describe(Fields<PlayerReturnPosition>& fields);

    /// `OnTouch` of that object's return point, if it has one.
    static void StoreFor(const SceneObject& object);
    /// Hands a pose to the transition manager. It is kept only if a scene change starts in this frame, and
    /// only until another room than `room` opens.
    static void Store(const shell::PlayerPositionData& pose, const std::string& room);

    /// Call it before starting the scene change: during one it does nothing.
    void OnTouch() const;
    shell::PlayerPositionData GetPlayerReturnPositionData() const;

    /// Left out, it is wherever he stands at the tap.
    std::optional<shell::PlayerPositionData> m_PlayerReturnPosition;
};

}  // namespace mibbo::rooms
