/*
 * Keeps the set of enabled solid bodies, reads and writes their fields, and turns pushes into
 * velocity. Explosions become forces and forces become impulses, so the checks in AddImpulse cover
 * all three.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

RunningSet<RigidBody> bodies;

}  // namespace

Axes Axes::FromJson(const Json& data) {
    const std::string& letters = data.AsString();
    if (letters.find_first_not_of("xyz") != std::string::npos)
        data.Refuse("expected some of the letters xyz");
    // Order and repeats do not matter: "zx" sets x and z, and is written back as "xz".
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    return {has('x'), has('y'), has('z')};
}

Json Axes::ToJson() const {
    return std::string(x ? "x" : "") + (y ? "y" : "") + (z ? "z" : "");
}

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields("isKinematic", &RigidBody::isKinematic);
    fields("useGravity", &RigidBody::useGravity);
    fields("mass", &RigidBody::mass);
    fields("linearDamping", &RigidBody::linearDamping);
    fields("angularDamping", &RigidBody::angularDamping);
    fields("freezePosition", &RigidBody::freezePosition);
    fields("freezeRotation", &RigidBody::freezeRotation);
}

const std::vector<RigidBody*>& RigidBody::All() {
    return bodies.Members();
}

void RigidBody::OnEnable() {
    bodies.Add(this);
}

// A body enabled again starts at rest, without an old MoveTo still waiting.
void RigidBody::OnDisable() {
    bodies.Remove(this);
    destination.reset();
    velocity = angularVelocity = Vec3{0};
}

void RigidBody::AddImpulse(Vec3 impulse) {
    // The mass check prevents a division by zero; an impulse of 6 on mass 2 adds 3 to the
    // velocity.
    if (!isKinematic && mass > 0) velocity += impulse / mass;
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin, float radius) {
    const Vec3 offset = Object().Position() - origin;
    const Vec3 away = Normalized(offset);
    // Falls from 1 at the origin to 0 at the radius: with radius 10 and distance 4, the share is
    // 0.6.
    const float share = InverseLerp(radius, 0, glm::length(offset));
    AddForce((away == Vec3{0} ? kUp : away) * strength * share);
}

MIBBO_REGISTER(RigidBody);

}  // namespace mibbo
