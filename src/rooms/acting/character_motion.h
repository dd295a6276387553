#pragma once

// The steps of every motion in which Mibbo acts with a prop, most often through a stand-in: a second model of
// him that is placed at the prop and shown in his stead.
//
// Only one such motion runs at a time, and no wait here lasts for ever.

#include <string>

#include "characters/movement/player_controller.h"
#include "engine/animation/animator.h"
#include "rooms/acting/end_position.h"

namespace mibbo::rooms {

/// Has Mibbo to itself, by `CommonUtilities::isMonitoring`, for as long as it exists. As a local of a routine
/// it lets go even when the room is left halfway.
class MotionClaim final {
public:
    static bool IsTaken();

    MotionClaim();
    MotionClaim(const MotionClaim&) = delete;
    MotionClaim& operator=(const MotionClaim&) = delete;
    ~MotionClaim();
};

/// Nothing is swapped unless both are set.
struct StandIn {
    explicit operator bool() const { return player && model; }

    /// Also holds the speech bubble.
    void StepIn() const;
    /// Also resumes it.
    void StepOut() const;

    Ref<SceneObject> player;
    Ref<SceneObject> model;
};

/// Teleports Mibbo by either of his controllers. The wait ends when he is there, with his agent still off.
Until TeleportTo(Ref<characters::PlayerController> movement, const EndPosition& pose);

/// How long a motion may take to begin before it is given up.
inline constexpr float kMotionPatienceSeconds = 3;

/// Waits for a state to begin, and then to reach a normalised time.
Routine WatchState(Ref<Animator> animator, std::string state, float untilTime);
/// Waits for the animator to leave "Idle", and then for the end of the state that it went to.
Routine WatchUntilIdle(Ref<Animator> animator, std::string expectedState);

/// Switches a prop's renderers and colliders, but not those of a stand-in within it. Renderers on objects
/// named `markerName` are never switched on.
void ShowProp(const SceneObject& prop, bool shown, const Ref<SceneObject>& standIn,
              std::string_view markerName);

/// Whether `player` is within the size of the zone's box collider, measured about the zone's own origin.
bool IsInsideZone(const SceneObject& player, const Ref<SceneObject>& zone);

}  // namespace mibbo::rooms
