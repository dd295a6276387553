#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mibbo {

/// Moves its object in X and Y under gravity and collisions, with the flat colliders at and below it for a
/// shape. It suits things from a tenth of a unit to ten units across.
class RigidBody2D final : public Component {
public:
    static void Describe(Fields<RigidBody2D>& fields);

    /// The enabled ones, in the order in which they became so.
    static const std::vector<RigidBody2D*>& All();

    /// Neither gravity nor collisions move it.
    bool isKinematic = false;
    float gravityScale = 1;
    bool freezeRotation = false;

    Vec2 velocity{0};
    float spinDegreesPerSecond = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mibbo
