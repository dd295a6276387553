/*
 * Walks agents along paths over the walkable floor and keeps them on it when the floor or their
 * object moves. SetDestination stores a goal and its corners; once a frame WalkAll has each agent
 * spend its pace on those corners. Settle runs ahead of most work: if the navigation revision or
 * the object's position differs from what was last recorded, it snaps the agent to the floor and
 * plans again. Place records the agent's own moves, so that they don't count as such a change.
 */
#include "engine/navigation/walk_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

RunningSet<WalkAgent> agents;

}  // namespace

const FrameHook WalkAgent::kWalk{Phase::Animation, WalkAll, -5};

void WalkAgent::Describe(Fields<WalkAgent>& fields) {
    fields("speed", &WalkAgent::speed);
    fields("acceleration", &WalkAgent::acceleration);
    fields("stoppingDistance", &WalkAgent::stoppingDistance);
    fields("turnDegreesPerSecond", &WalkAgent::turnDegreesPerSecond);
}

void WalkAgent::OnEnable() {
    agents.Add(this);
    Settle();
}

void WalkAgent::OnDisable() {
    agents.Remove(this);
    ResetPath();
    // An empty `settledAt` equals no position, so the next enabling settles afresh even if nothing
    // moved.
    settledAt.reset();
    onMesh = false;
}

bool WalkAgent::IsOnMesh() {
    Settle();
    return onMesh;
}

bool WalkAgent::Warp(Vec3 position) {
    // Dropped before settling, or Settle would plan a new path to the old destination.
    ResetPath();
    Object().SetPosition(position);
    return IsOnMesh();
}

void WalkAgent::Move(Vec3 step) {
    if (!IsOnMesh()) return;
    Place(Navigation::Slide(Object().Position(), step));
    PlanAgain();
}

bool WalkAgent::SetDestination(Vec3 point) {
    const auto goal = IsOnMesh() ? Navigation::Sample(point, kSnapDistance) : std::nullopt;
    // A point too far from the floor leaves the present path and destination as they were.
    if (!goal) return false;
    destination = *goal;
    corners = Navigation::FindPath(Object().Position(), destination);
    return HasPath();
}

void WalkAgent::ResetPath() {
    corners.clear();
    velocity = Vec3{0};
}

float WalkAgent::RemainingDistance() {
    Settle();
    float distance = 0;
    Vec3 from = Object().Position();
    // Sums the legs from the object through each corner: legs of 3 and 4 give 7, and no corners
    // give 0.
    for (const Vec3& corner : corners) distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

void WalkAgent::Settle() {
    if (!IsRunning()) return;
    const std::uint32_t revision = Navigation::Revision();
    // The exchange comes first so that the new revision is stored whichever test fails.
    if (std::exchange(meshRevision, revision) == revision && settledAt == Object().Position()) return;

    const auto nearest = Navigation::Sample(Object().Position(), kSnapDistance);
    onMesh = nearest.has_value();
    // Off the floor the object stays put, but its position is still recorded, so the search isn't
    // repeated until it moves or the floor changes.
    Place(nearest.value_or(Object().Position()));
    onMesh ? PlanAgain() : ResetPath();
}

void WalkAgent::Place(Vec3 position) {
    if (position != Object().Position()) Object().SetPosition(position);
    // Read back rather than copied from the argument, since Settle compares it exactly with what
    // the object reports.
    settledAt = Object().Position();
}

void WalkAgent::PlanAgain() {
    if (!HasPath()) return;
    // The sampled goal isn't written to `destination`, so repeated planning can't creep away from
    // the chosen point.
    const auto goal = Navigation::Sample(destination, kSnapDistance);
    corners = goal ? Navigation::FindPath(Object().Position(), *goal) : std::vector<Vec3>{};
}

void WalkAgent::WalkAll() {
    for (WalkAgent* agent : agents.Members()) agent->Walk();
}

void WalkAgent::Walk() {
    const float remaining = RemainingDistance();
    if (remaining <= stoppingDistance) return ResetPath();
    // Stopping keeps the corners, so the walk resumes from rest along the same path.
    if (isStopped) velocity = Vec3{0};
    if (isStopped || Time::Delta() <= 0) return;

    // The highest speed that can still brake to zero in the distance left: acceleration 8 with 1
    // to go allows 4, with 0.25 to go only 2.
    const float brakingSpeed = std::sqrt(2 * acceleration * remaining);
    const float pace = std::min({glm::length(velocity) + acceleration * Time::Delta(), speed, brakingSpeed});
    Vec3 position = Object().Position();
    Vec3 heading{0};
    // One frame may round several corners: with 0.5 to spend and a corner 0.2 away, 0.3 goes
    // towards the next.
    for (float left = pace * Time::Delta(); left > 0 && HasPath();) {
        const float toCorner = glm::distance(position, corners.front());
        if (toCorner > 0) heading = (corners.front() - position) / toCorner;
        position += heading * std::min(left, toCorner);
        if (toCorner <= left) corners.erase(corners.begin());
        left -= toCorner;
    }
    // The straight line between two corners may pass above or below the floor.
    Place(Navigation::Slide(Object().Position(), position - Object().Position()));
    velocity = heading * pace;

    const Vec3 way = Normalized(Vec3{heading.x, 0, heading.z});
    if (turnDegreesPerSecond > 0 && way != Vec3{0}) {
        Object().SetRotation(
            RotateTowards(Object().Rotation(), LookRotation(way), turnDegreesPerSecond * Time::Delta()));
    }
}

MIBBO_REGISTER(WalkAgent);

}  // namespace mibbo
