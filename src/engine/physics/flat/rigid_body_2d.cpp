/*
 * Keeps the set of enabled flat bodies, from which the flat simulation takes those it moves.
 */
#include "engine/physics/flat/rigid_body_2d.h"

#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

RunningSet<RigidBody2D> bodies;

}  // namespace

void RigidBody2D::Describe(Fields<RigidBody2D>& fields) {
    fields("isKinematic", &RigidBody2D::isKinematic);
    fields("gravityScale", &RigidBody2D::gravityScale);
    fields("freezeRotation", &RigidBody2D::freezeRotation);
}

const std::vector<RigidBody2D*>& RigidBody2D::All() {
    return bodies.Members();
}

void RigidBody2D::OnEnable() {
    bodies.Add(this);
}

// Velocity and spin are left as they are, so a body enabled again goes on with them.
void RigidBody2D::OnDisable() {
    bodies.Remove(this);
}

MIBBO_REGISTER(RigidBody2D);

}  // namespace mibbo
