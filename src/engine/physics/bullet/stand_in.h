// Only for the .cpp files of this folder.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace mibbo {

/// What Bullet holds in place of one free body, or of one collider that only the scene moves.
class StandIn final {
public:
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        Pose pose;  ///< Relative to the body.
    };

    /// `body` is null for a lone collider, whose one part is then at the origin.
    StandIn(btDynamicsWorld& world, RigidBody* body, std::vector<Part> parts, std::uint32_t contactRules);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    static const StandIn& Of(const btCollisionObject& object);

    /// False when it has to be made afresh.
    bool Matches(const std::vector<Part>& wanted, std::uint32_t wantedRules) const;
    Collider& ColliderAt(int partIndex) const;

    /// For a lone collider. If it `shoves`, the move has a speed; otherwise it is just there now.
    void Follow(const Pose& pose, bool shoves);
    /// For a free body: takes over what the game has changed, and afterwards hands back the result.
    void ReadBody();
    void WriteBody();
    void Wake() { rigid->activate(true); }

private:
    void MeetWallAhead();

    btDynamicsWorld& world;
    Ref<RigidBody> body;
    std::vector<Part> parts;
    std::uint32_t contactRules;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> rigid;
    Vec3 massCenter{0};
    float leastRadius = 0;
    std::optional<Pose> knownPose;
};

}  // namespace mibbo
