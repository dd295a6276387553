/*
 * Hands the pose for the player's return to the transition manager, and takes it back when it is
 * not needed. A touch works out the pose, and `Store` gives it to a `PoseKeeper` on the manager's
 * own object rather than on one in the room. The keeper drops it if no load is under way at the
 * end of the frame, if the load fails, or if a different room opens.
 */
#include "rooms/portals/player_return_position.h"

#include "engine/scene/scenes.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rooms {
namespace {

using shell::TransitionManager;

/// Drops the stored pose once it is clear that it will not be wanted.
class PoseKeeper final : public Component {
public:
    void Keep(const shell::PlayerPositionData& pose, const std::string& itsRoom) {
        transition->playerPositionData = pose;
        // A copy by which `Drop` can tell this keeper's pose from one stored by someone else.
        position = pose.position;
        room = itsRoom;
        StartRoutine(DropUnlessLeaving());
    }

private:
    void OnCreate() override {
        transition = Object().Get<TransitionManager>();
        transition->LoadFailed.Connect(this, [this](const std::string&) { Drop(); });
        Scenes::Loaded().Connect(this, [this](const std::string& scene) {
            // With `room` as "KitchenScene", the pose outlasts the loading of a scene that is no
            // room, and of the kitchen itself, but not of any other room.
            if (shell::CommonUtilities::IsRoomScene(scene) && scene != room) Drop();
        });
    }

    Routine DropUnlessLeaving() {
        // A caller may store the pose first and start the scene change after it, so the test waits
        // until the frame is over.
        co_await EndOfFrame();
        if (!transition->IsLoading()) Drop();
    }

    void Drop() {
        // A pose that someone else has stored since is theirs.
        auto& stored = transition->playerPositionData;
        // After a drop `position` is empty and equals no stored position, so a second drop changes
        // nothing.
        if (stored && stored->position == position) stored.reset();
        position.reset();
    }

    Ref<TransitionManager> transition;
    std::optional<Vec3> position;
    std::string room;
};

}  // namespace

void PlayerReturnPosition::Describe(Fields<PlayerReturnPosition>& fields) {
    fields("m_PlayerReturnPosition", &PlayerReturnPosition::m_PlayerReturnPosition);
}
MIBBO_REGISTER(PlayerReturnPosition);

void PlayerReturnPosition::StoreFor(const SceneObject& object) {
    if (const auto* returnPoint = object.Find<PlayerReturnPosition>()) returnPoint->OnTouch();
}

void PlayerReturnPosition::Store(const shell::PlayerPositionData& pose, const std::string& room) {
    const auto transition = TransitionManager::Instance();
    // Refused during a load, so that a late touch cannot replace the pose that goes with it.
    if (transition && !transition->IsLoading()) transition->Object().GetOrAdd<PoseKeeper>().Keep(pose, room);
}

void PlayerReturnPosition::OnTouch() const {
    Store(GetPlayerReturnPositionData(), Scenes::CurrentName());
}

shell::PlayerPositionData PlayerReturnPosition::GetPlayerReturnPositionData() const {
    if (m_PlayerReturnPosition) return *m_PlayerReturnPosition;
    // Inactive objects are searched too, so he is found even while he is switched off. A "Player"
    // must exist when no pose is set.
    const Ref<SceneObject> player = Scenes::FindWithTag("Player", Inactive::Include);
    return {player->Position(), player->Rotation()};
}

}  // namespace mibbo::rooms
