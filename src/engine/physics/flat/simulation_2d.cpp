/*
 * Simulates one step of flat physics with Box2D. Free bodies become dynamic ones, while solid
 * colliders without a free body all go onto one fixed body at the origin. After the step, poses
 * and velocities are written back to the scene, and touching pairs are returned. The list of free
 * bodies and the list of simulated ones run in parallel, so their order must not change in
 * between.
 */
#include "engine/physics/flat/simulation_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/flat/collider_2d.h"
#include "engine/physics/flat/rigid_body_2d.h"
#include "engine/physics/rigid_body.h"

namespace mibbo {
namespace {

constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 4;
/// Box2D cannot make a polygon of anything smaller.
constexpr float kLeastSize = 4 * b2_linearSlop;

b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}

// The cast relies on Attach, which stores the collider in each fixture made here.
Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

class MeetingRules final : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return ColliderOf(one).MayMeet(ColliderOf(other));
    }
};

// CreateFixture copies the shape, so the caller's may be a local. With density 1 a free body's
// mass follows from its area.
void Attach(b2Body& body, const b2Shape& shape, Collider2D& collider) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&fixture);
}

/// The farthest point in each of as many directions as a polygon may have corners.
std::vector<b2Vec2> OutermostPoints(const std::vector<Vec2>& points, Vec2 origin) {
    std::vector<b2Vec2> outermost;
    for (int side = 0; side < b2_maxPolygonVertices; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / b2_maxPolygonVertices;
        const auto reach = [angle](Vec2 point) {
            return glm::dot(point, {std::cos(angle), std::sin(angle)});
        };
        // Hollows vanish and one corner may be picked several times; Set welds such repeats and
        // builds the convex hull.
        outermost.push_back(ToBox(std::ranges::max(points, {}, reach) - origin));
    }
    return outermost;
}

void AddShape(b2Body& body, Collider2D& collider) {
    const Outline& outline = collider.WorldOutline();
    const Vec2 size = outline.Extent().Size();
    if (std::min(size.x, size.y) < kLeastSize) return;

    // The outline is in world coordinates and the body has no rotation yet, so a shift by its
    // position is enough.
    const Vec2 origin{body.GetPosition().x, body.GetPosition().y};
    if (outline.points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox(outline.points.front() - origin);
        circle.m_radius = outline.radius;
        Attach(body, circle, collider);
    } else if (body.GetType() == b2_dynamicBody) {
        // Box2D edges have no mass and do not collide with each other, so a free body needs a
        // filled, convex shape.
        b2PolygonShape polygon;
        polygon.Set(OutermostPoints(outline.points, origin).data(), b2_maxPolygonVertices);
        Attach(body, polygon, collider);
    } else {
        // A fixed collider keeps its hollows as a closed ring of edges. They need no shift, as the
        // fixed body sits at the origin.
        for (std::size_t index = 0; index < outline.points.size(); ++index) {
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox(outline.points[index]),
                             ToBox(outline.points[(index + 1) % outline.points.size()]));
            Attach(body, edge, collider);
        }
    }
}

b2Body& AddFreeBody(b2World& world, const RigidBody2D& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox(Vec2(body.Object().Position()));
    definition.gravityScale = body.gravityScale;
    definition.fixedRotation = body.freezeRotation;
    return *world.CreateBody(&definition);
}

void WriteBack(const b2Body& simulated, RigidBody2D& body) {
    SceneObject& object = body.Object();
    // The simulated angle starts at zero, so it is only this step's turn: an object at 30 degrees
    // that turns by 2 ends at 32. Applying it on top of the old rotation keeps any tilt, and Z
    // stays as it was.
    object.SetPose(
        {simulated.GetPosition().x, simulated.GetPosition().y, object.Position().z},
        glm::normalize(AngleAxis(glm::degrees(simulated.GetAngle()), kForward) * object.Rotation()));
    body.velocity = {simulated.GetLinearVelocity().x, simulated.GetLinearVelocity().y};
    body.spinDegreesPerSecond = glm::degrees(simulated.GetAngularVelocity());
}

std::vector<Touching> FindTouching(b2World& world) {
    std::vector<Touching> found;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose boxes merely overlap.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B, so B goes first to keep the normal out of the second.
        // A collider made of several edges can appear in more than one entry.
        found.push_back({ColliderOf(contact->GetFixtureB()),
                         ColliderOf(contact->GetFixtureA()),
                         {manifold.points[0].x, manifold.points[0].y, 0},
                         {manifold.normal.x, manifold.normal.y, 0}});
    }
    return found;
}

}  // namespace

// The world is made afresh for each step. Flat bodies are few and never stacked, and this way nothing can
// fall out of step with the scene.
std::vector<Touching> StepBodies2D() {
    std::vector<RigidBody2D*> free = RigidBody2D::All();
    std::erase_if(free, [](const RigidBody2D* body) { return body->isKinematic; });
    if (free.empty()) return {};

    // The world keeps a pointer to the rules, so they are declared first and outlive it.
    MeetingRules rules;
    const auto world = std::make_unique<b2World>(ToBox(Vec2(kGravity)));
    world->SetContactFilter(&rules);
    const b2BodyDef fixedDefinition;
    b2Body* fixed = world->CreateBody(&fixedDefinition);
    std::vector<b2Body*> simulated;
    for (const RigidBody2D* body : free) simulated.push_back(&AddFreeBody(*world, *body));
    for (Collider2D* collider : Collider2D::All()) {
        if (collider->isTrigger) continue;
        // A collider with no body, or whose nearest enabled body is kinematic, is not found in the
        // list and goes to the fixed body.
        const auto body = std::ranges::find(free, collider->Body().Get());
        AddShape(body == free.end() ? *fixed : *simulated[body - free.begin()], *collider);
    }
    // Velocities are set after the shapes, because adding a fixture moves the center of mass and
    // makes Box2D adjust the linear velocity of a spinning body.
    for (std::size_t index = 0; index < free.size(); ++index) {
        simulated[index]->SetLinearVelocity(ToBox(free[index]->velocity));
        // Fixed rotation only stops torque from acting; a body given a spin would still turn.
        if (free[index]->freezeRotation) continue;
        simulated[index]->SetAngularVelocity(glm::radians(free[index]->spinDegreesPerSecond));
    }

    world->Step(Time::kFixedSeconds, kVelocityIterations, kPositionIterations);
    for (std::size_t index = 0; index < free.size(); ++index) WriteBack(*simulated[index], *free[index]);
    return FindTouching(*world);
}

}  // namespace mibbo
