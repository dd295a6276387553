/*
 * Places the character once, when the room starts. References missing from the scene data are
 * looked up at creation, before the start needs them. The start then tries the key left in the
 * TransitionManager, next the room's default key and last the origin, and moves the character
 * through its walk agent if it has one.
 */
#include "engine/navigation/walk_agent.h"
#include "engine/scene/scenes.h"
#include "shell/spawn/space_spawn_points.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell {

/// As its room starts, stands the character at the point that the transition's `spawnId` names, or else at
/// the room's default one.
class SpaceSpawner final : public Component {
public:
    static void Describe(Fields<SpaceSpawner>& fields) {
        fields("spaceName", &SpaceSpawner::spaceName);
        fields("spaceSpawnDatabase", &SpaceSpawner::spaceSpawnDatabase);
        fields("player", &SpaceSpawner::player);
        fields("agent", &SpaceSpawner::agent);
        fields("playerTag", &SpaceSpawner::playerTag);
    }

private:
    void OnCreate() override {
        // A player set in the scene data takes precedence over the tag. The agent comes second
        // because it is looked up on the player.
        if (!player) player = Scenes::FindWithTag(playerTag);
        if (!agent && player) agent = player->Get<WalkAgent>();
    }

    void OnStart() override {
        const auto transition = TransitionManager::Instance();
        // No manager, an empty key and a key unknown to this room all end the same way, with no
        // pose, and lead on to the default.
        auto pose = transition ? Find(transition->spawnId) : std::nullopt;
        // For a spaceName of "Cave" the key is "Default_Cave", so the table's entry must be
        // spelled exactly like that.
        if (!pose) pose = Find("Default_" + spaceName);
        if (!pose) Log::Warning("[SpaceSpawner] No spawn point found, using (0,0,0)");
        ApplySpawn(pose.value_or(PlayerPositionData{}));
    }

    std::optional<PlayerPositionData> Find(const std::string& key) const {
        if (!spaceSpawnDatabase || key.empty()) return std::nullopt;
        // The screen's shape is read at the moment of the search; a later change of shape does not
        // move the character.
        return spaceSpawnDatabase->TryGetSpawn(key, AspectBucketer::Current());
    }

    void ApplySpawn(const PlayerPositionData& pose) const {
        // With an agent the position goes through Warp and the object itself is given just the
        // rotation. Without one the player takes the whole pose, and with neither nothing moves.
        if (agent) {
            agent->SetEnabled(true);
            agent->Warp(pose.position);
            agent->Object().SetRotation(pose.rotation);
        } else if (player) {
            player->SetPose(pose.position, pose.rotation);
        }
    }

    std::string spaceName;
    Asset<SpaceSpawnPoints> spaceSpawnDatabase;
    Ref<SceneObject> player;
    Ref<WalkAgent> agent;
    std::string playerTag = "Player";
};

MIBBO_REGISTER(SpaceSpawner);

}  // namespace mibbo::shell
