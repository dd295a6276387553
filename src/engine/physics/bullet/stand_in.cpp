/*
 * Keeps one Bullet rigid body in step with the scene, standing either for a free body with its
 * parts or for a lone collider, which is kinematic. A free body goes through ReadBody before a
 * Bullet step and WriteBody after it; a lone collider is placed by Follow. `knownPose` is the last
 * pose taken over, and tells a move made by the game from one already seen. Bullet's origin for a
 * free body is its centre of mass, so `massCenter` is added on the way in and taken off on the way
 * out.
 */
#include "engine/physics/bullet/stand_in.h"

#include <algorithm>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/physics.h"

namespace mibbo {
namespace {

constexpr float kLeastMass = 0.001f;
constexpr float kRestingSpeed = 0.04f;
constexpr float kRestingRadiansPerSecond = 0.2f;

bool AboutEqual(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) < 1e-3f &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 0.99999f;
}

btVector3 FreeAxes(Axes frozen) {
    return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f};
}

/// Bullet wants the share of speed that is lost in one second.
float ToBulletDamping(float perSecond) {
    // Bullet multiplies speed by (1 - damping) to the power of the elapsed time, which makes this
    // e^(-perSecond * time): 0 loses nothing, 1 loses about 63% in a second.
    return 1 - std::exp(-perSecond);
}

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

}  // namespace

StandIn::StandIn(btDynamicsWorld& world, RigidBody* body, std::vector<Part> newParts,
                 std::uint32_t contactRules)
    : world(world), body(body), parts(std::move(newParts)), contactRules(contactRules) {
    Bounds extent;
    for (const Part& part : parts) {
        part.shape->setUserPointer(part.collider.Get());
        btVector3 min;
        btVector3 max;
        part.shape->getAabb(ToBullet(part.pose), min, max);
        extent.Include(Bounds{FromBullet(min), FromBullet(max)});
    }
    if (body && !parts.empty()) {
        // The middle of the box around all parts serves as the centre of mass. A lone box centred
        // at (0, 1, 0) gives (0, 1, 0), and the compound then holds it at its own origin.
        massCenter = extent.Center();
        leastRadius = std::min({extent.Size().x, extent.Size().y, extent.Size().z}) / 2;
        for (const Part& part : parts) {
            compound.addChildShape(ToBullet(Pose{part.pose.position - massCenter, part.pose.rotation}),
                                   part.shape.get());
        }
    }

    // The mass of 1 makes a free body dynamic until ReadBody sets the real one. A lone collider
    // uses its part's shape directly, so it must have a part.
    rigid =
        std::make_unique<btRigidBody>(body ? 1 : 0, nullptr, body ? &compound : parts.front().shape.get());
    rigid->setUserPointer(this);
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid->setSleepingThresholds(kRestingSpeed, kRestingRadiansPerSecond);
    const int kind = body ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid->setCollisionFlags(kind | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world.addRigidBody(rigid.get());
}

StandIn::~StandIn() {
    world.removeRigidBody(rigid.get());
}

const StandIn& StandIn::Of(const btCollisionObject& object) {
    return *static_cast<const StandIn*>(object.getUserPointer());
}

bool StandIn::Matches(const std::vector<Part>& wanted, std::uint32_t wantedRules) const {
    return contactRules == wantedRules && std::ranges::equal(parts, wanted, [](const Part& a, const Part& b) {
               return a.shape == b.shape && AboutEqual(a.pose, b.pose);
           });
}

Collider& StandIn::ColliderAt(int partIndex) const {
    // With a single part, Bullet's index may be that of a triangle, or -1.
    return *parts[std::clamp(partIndex, 0, static_cast<int>(parts.size()) - 1)].collider;
}

void StandIn::Follow(const Pose& pose, bool shoves) {
    const bool moved = knownPose != pose;
    // Only while it is awake does it wake the bodies that it touches.
    rigid->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid->setDeactivationTime(0);
    // Bullet works out no new speed for a sleeping kinematic body, so that of the last move would
    // otherwise linger.
    rigid->setLinearVelocity({0, 0, 0});
    rigid->setAngularVelocity({0, 0, 0});
    if (!moved) return;
    rigid->setWorldTransform(ToBullet(pose));
    // Bullet derives a kinematic body's speed from the gap between these two transforms, so
    // closing it turns the move into a jump. The first call has no earlier place to come from.
    if (!shoves || !knownPose) rigid->setInterpolationWorldTransform(ToBullet(pose));
    knownPose = pose;
}

void StandIn::ReadBody() {
    const Pose pose = PoseOf(body->Object());
    const btVector3 velocity = ToBullet(body->velocity) * FreeAxes(body->freezePosition);
    const btVector3 spin = ToBullet(glm::radians(body->angularVelocity)) * FreeAxes(body->freezeRotation);
    const btVector3 gravity = ToBullet(body->useGravity ? kGravity : Vec3{0});
    const bool disturbed = knownPose != pose || !velocity.fuzzyZero() || !spin.fuzzyZero() ||
                           gravity != rigid->getGravity() ||
                           FreeAxes(body->freezePosition) != rigid->getLinearFactor() ||
                           FreeAxes(body->freezeRotation) != rigid->getAngularFactor();
    if (!rigid->isActive() && !disturbed) return;
    // Waking restarts the sleep timer, so an awake body that the game has not moved is left alone
    // and can still come to rest.
    if (!rigid->isActive() || knownPose != pose) Wake();

    // Bullet takes a mass of 0 for a static body.
    const float mass = std::max(body->mass, kLeastMass);
    btVector3 inertia{mass, mass, mass};
    if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);
    rigid->setMassProps(mass, inertia);
    rigid->setGravity(gravity);
    rigid->setDamping(ToBulletDamping(body->linearDamping), ToBulletDamping(body->angularDamping));
    rigid->setLinearFactor(FreeAxes(body->freezePosition));
    rigid->setAngularFactor(FreeAxes(body->freezeRotation));
    rigid->setLinearVelocity(velocity);
    rigid->setAngularVelocity(spin);
    if (knownPose != pose) {
        rigid->setCenterOfMassTransform(
            ToBullet(Pose{pose.position + pose.rotation * massCenter, pose.rotation}));
    }
    rigid->updateInertiaTensor();
    knownPose = pose;
    MeetWallAhead();
}

// Bullet's own guard against tunnelling leaves out compound shapes. A body that would get its middle through
// a wall is put against it instead, with all its speed, so that this step already finds the contact.
void StandIn::MeetWallAhead() {
    const Vec3 step = FromBullet(rigid->getLinearVelocity()) * Time::kFixedSeconds;
    const float length = glm::length(step);
    // This also keeps a length of zero out of the division below.
    if (parts.empty() || length <= leastRadius) return;
    const Ray way{FromBullet(rigid->getCenterOfMassPosition()), step / length};
    for (const RayHit& hit : Physics::RaycastAll(way, length + leastRadius / 2, {LayerMask::All(), false})) {
        if (!ColliderAt(0).MayMeet(*hit.collider)) continue;
        // With a `leastRadius` of 0.5 and a wall at 2, the middle moves 1.75 and stops 0.25 short,
        // so the shape reaches into the wall. The limit of 0 prevents a move backwards.
        rigid->translate(ToBullet(way.direction * std::max(hit.distance - leastRadius / 2, 0.f)));
        return;
    }
}

void StandIn::WriteBody() {
    // Speeds go back even from a sleeping body, or ReadBody would take the old ones for a push and
    // wake it.
    body->velocity = FromBullet(rigid->getLinearVelocity());
    body->angularVelocity = glm::degrees(FromBullet(rigid->getAngularVelocity()));
    if (!rigid->isActive()) return;
    const Pose middle = FromBullet(rigid->getWorldTransform());
    body->Object().SetPose(middle.position - middle.rotation * massCenter, middle.rotation);
    // Read back from the object, because ReadBody compares exactly and any rounding on the way
    // would look like a move.
    knownPose = PoseOf(body->Object());
}

}  // namespace mibbo
