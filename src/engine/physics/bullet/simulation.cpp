#include "engine/physics/bullet/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/stand_in.h"

namespace mibbo {
namespace {

/// A resting contact hovers about zero; counting only real overlap would make it begin again and again.
constexpr float kTouchingGap = 0.01f;

bool ShapesMayMeet(const btCollisionShape* one, const btCollisionShape* other) {
    const auto* first = static_cast<const Collider*>(one->getUserPointer());
    const auto* second = static_cast<const Collider*>(other->getUserPointer());
    // A compound has no collider of its own; each of its parts is asked in turn.
    return !first || !second || first->MayMeet(*second);
}

bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int oneIndex,
                     const btCollisionObjectWrapper* other, int, int otherIndex) {
    const Surface& a = StandIn::Of(*one->getCollisionObject()).ColliderAt(oneIndex).surface;
    const Surface& b = StandIn::Of(*other->getCollisionObject()).ColliderAt(otherIndex).surface;
    // One soft surface is enough to take the greater friction and the lesser bounce. Frictions of
    // 0.2 and 0.6 give 0.6 if either is soft, and 0.4 if neither is.
    const bool soft = a.soft || b.soft;
    point.m_combinedFriction = soft ? std::max(a.friction, b.friction) : (a.friction + b.friction) / 2;
    point.m_combinedRestitution =
        soft ? std::min(a.bounciness, b.bounciness) : (a.bounciness + b.bounciness) / 2;
    return true;
}

StandIn::Part PartOf(Collider& collider, const Solid& solid, const SceneObject& carrier) {
    // Only turn and position are undone, not scale, so the part's offset stays in world units.
    const Quat toBody = glm::inverse(carrier.Rotation());
    return {collider,
            solid.Shape(),
            {toBody * (solid.pose.position - carrier.Position()), toBody * solid.pose.rotation}};
}

/// The usual pools hold thousands of contacts, and setting them up costs a frame. Beyond these, the heap
/// serves.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

}  // namespace

class Simulation::World final {
public:
    World() {
        // Both callbacks are globals of Bullet, shared by every Bullet world in the process.
        gCompoundChildShapePairCallback = ShapesMayMeet;
        gContactAddedCallback = CombineSurfaces;
        // Bullet then refreshes the bounds of active objects only, which spares the resting and
        // fixed ones a recalculation at each step.
        world.setForceUpdateAllAabbs(false);
        // Overlapping pairs are sorted, so that they are solved in the same order in every run.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        world.getSolverInfo().m_numIterations = 20;
        // Overlaps deeper than 0.005 are pushed apart by split impulses, which do not add to the
        // bodies' velocity.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
    }

    std::vector<Touching> Step(const std::vector<RigidBody*>& shoving) {
        MirrorScene(shoving);
        for (const Entry& entry : free) entry.standIn->ReadBody();
        // With zero substeps Bullet takes the whole time as a single step, and neither saves up a
        // remainder nor interpolates.
        world.stepSimulation(Time::kFixedSeconds, 0);
        for (const Entry& entry : free) entry.standIn->WriteBody();
        return FindTouching();
    }

private:
    // In lists, not maps by address, so that things leave Bullet in the same order in every run.
    struct Entry {
        Ref<Component> owner;
        std::unique_ptr<StandIn> standIn;
    };

    void MirrorScene(const std::vector<RigidBody*>& shoving) {
        // The old lists live until this method returns. Entries that are not taken over by then
        // are destroyed with them, before the world is stepped.
        std::vector<Entry> oldFixed = std::exchange(fixed, {});
        std::vector<Entry> oldFree = std::exchange(free, {});
        std::unordered_map<const RigidBody*, std::vector<StandIn::Part>> partsOfBody;

        for (Collider* collider : Collider::All()) {
            const Solid* solid = collider->isTrigger ? nullptr : collider->WorldSolid();
            if (!solid) continue;
            RigidBody* body = collider->Body().Get();
            if (body && !body->isKinematic) {
                partsOfBody[body].push_back(PartOf(*collider, *solid, body->Object()));
                continue;
            }
            fixed.push_back(Reuse(oldFixed, *collider, nullptr, {{collider, solid->Shape()}}));
            fixed.back().standIn->Follow(solid->pose, std::ranges::count(shoving, body) > 0);
        }
        for (RigidBody* body : RigidBody::All()) {
            if (!body->isKinematic) free.push_back(Reuse(oldFree, *body, body, std::move(partsOfBody[body])));
        }

        // Whatever is gone may have been holding something up.
        const auto isGone = [](const Entry& entry) { return entry.standIn != nullptr; };
        if (std::ranges::any_of(oldFixed, isGone) || std::ranges::any_of(oldFree, isGone)) {
            for (const Entry& entry : free) entry.standIn->Wake();
        }
    }

    Entry Reuse(std::vector<Entry>& old, Component& owner, RigidBody* body,
                std::vector<StandIn::Part> parts) {
        const std::uint32_t rules = body ? body->contactRules : 0;
        const auto known =
            std::ranges::find_if(old, [&](const Entry& entry) { return entry.owner == &owner; });
        if (known != old.end() && known->standIn->Matches(parts, rules)) return std::move(*known);
        return {owner, std::make_unique<StandIn>(world, body, std::move(parts), rules)};
    }

    std::vector<Touching> FindTouching() {
        std::vector<Touching> found;
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
            for (int contact = 0; contact < manifold.getNumContacts(); ++contact) {
                const btManifoldPoint& point = manifold.getContactPoint(contact);
                // Bullet keeps points that are still apart, with a positive distance, and gives
                // overlap as a negative one.
                if (point.getDistance() > kTouchingGap) continue;
                found.push_back({StandIn::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                                 StandIn::Of(*manifold.getBody1()).ColliderAt(point.m_index1),
                                 FromBullet(point.getPositionWorldOnB()),
                                 FromBullet(point.m_normalWorldOnB)});
                // One point is enough to say that a pair touches, so a box resting on four corners
                // in one manifold is reported once.
                break;
            }
        }
        return found;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Entry> fixed;
    std::vector<Entry> free;
};

// Constructor and destructor are defined here because the unique_ptr needs the full World type,
// which the header only names.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

std::vector<Touching> Simulation::Step() {
    std::vector<RigidBody*> shoving;
    for (RigidBody* body : RigidBody::All()) {
        // A kinematic body is not moved by velocity, so whatever was set on it is wiped at each
        // step.
        if (body->isKinematic) body->velocity = body->angularVelocity = Vec3{0};
        // The exchange uses a destination up, so it moves the body in one step only.
        if (const auto destination = std::exchange(body->destination, std::nullopt)) {
            body->Object().SetPosition(*destination);
            shoving.push_back(body);
        }
    }
    // This is also true when there are no bodies at all. The moves above come first, so kinematic
    // bodies reach their destinations without a Bullet world.
    if (std::ranges::all_of(RigidBody::All(), &RigidBody::isKinematic)) {
        Reset();
        return {};
    }
    if (!world) world = std::make_unique<World>();
    return world->Step(shoving);
}

void Simulation::Reset() {
    world.reset();
}

}  // namespace mibbo
