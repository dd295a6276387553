#pragma once

#include <optional>
#include <vector>

#include "engine/core/frame.h"
#include "engine/scene/component.h"

namespace mibbo {

/// Keeps its object on the walkable mesh, and walks it to a destination.
///
/// It snaps to the mesh when it is enabled, and whenever anything else sets its object's position; it then
/// carries on to its destination from there. Farther than `kSnapDistance` from the mesh it stays where it is
/// and is not on the mesh. Paths are found at once. Agents do not avoid each other.
class WalkAgent final : public Component {
public:
    static constexpr float kSnapDistance = 3;

    static void Describe(Fields<WalkAgent>& fields);

    bool IsOnMesh();
    /// Puts it at the nearest walkable point and drops its path. With none near, or while disabled, it goes
    /// to `position` itself and the answer is false.
    bool Warp(Vec3 position);
    /// A step by hand, which slides along edges. Nothing happens off the mesh.
    void Move(Vec3 step);

    /// Heads for the nearest walkable point, or as near as it can get. False when it, or the point, is off
    /// the mesh.
    bool SetDestination(Vec3 point);
    /// Drops the path, and stands still at once.
    void ResetPath();
    /// Until it comes within `stoppingDistance` of the path's end.
    bool HasPath() const { return !corners.empty(); }
    /// Along the path; 0 without one.
    float RemainingDistance();
    /// Of its last step along a path, in units per second.
    Vec3 Velocity() const { return velocity; }

    float speed = 3.5f;
    float acceleration = 30;
    float stoppingDistance = 0;
    /// How fast it turns to face its way; 0 leaves turning to someone else.
    float turnDegreesPerSecond = 540;
    /// Holds it where it is, keeping its path.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    static void WalkAll();
    void Walk();
    /// Catches up with whatever has moved the object or changed the mesh.
    void Settle();
    void Place(Vec3 position);
    void PlanAgain();

    static const FrameHook kWalk;

    std::vector<Vec3> corners;
    Vec3 destination{0};
    Vec3 velocity{0};
    std::optional<Vec3> settledAt;
    std::uint32_t meshRevision = 0;
    bool onMesh = false;
};

}  // namespace mibbo
