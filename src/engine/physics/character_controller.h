#pragma once

#include "engine/physics/collider.h"

namespace mibbo {

/// A capsule that goes where it is told, but not through solid colliders. It has no gravity of its own.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Fields<CharacterController>& fields);

    /// Moves the object at once. It slides along walls, stands still on gentle slopes, and rides over steps
    /// lower than a third of its radius.
    void Move(Vec3 motion);
    /// Whether the last move ended on, or met, something to stand on.
    bool IsGrounded() const { return grounded; }

    float steepestSlopeDegrees = 50;

private:
    void BackOutOfWalls();

    bool grounded = false;
};

}  // namespace mibbo
