#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
class WalkAgent;
}  // namespace mibbo

namespace mibbo::characters {

/// Walks its object's agent to where a finger comes down on the ground.
class TouchToMove final : public Component {
public:
    static void Describe(Fields<TouchToMove>& fields);

    void StopAgent() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void WalkTo(Vec2 screenPoint) const;

    LayerMask groundLayer;
    float rotationSpeed = 10;
    Ref<Animator> foot;
    Ref<WalkAgent> agent;
};

}  // namespace mibbo::characters
