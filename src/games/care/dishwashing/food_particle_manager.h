#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace mibbo::games::dishwashing {

/// A bit of food on a dish. Once the running water has touched it, it slides off to its target, and tells the
/// dish when it is gone.
class FoodParticleManager final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<FoodParticleManager>& fields);

    void OnTriggerEnter(Collider& other) override { Touched(other); }
    void OnTriggerStay(Collider& other) override { Touched(other); }

    bool IsMoving() const { return isMove; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Touched(const Collider& other);
    Routine MoveSmoothly(Vec3 destination);
    Vec3 WashedOffPoint() const;

    /// Where it is washed to. Without one it slides outwards off its dish by `washedReach` and drops by
    /// `washedDrop`, in world units, down into the sink.
    Ref<SceneObject> moveTargetPosition;
    float washedReach = 0.45f;
    float washedDrop = 0.12f;
    float moveSpeed = 1.6f;

    Ref<RigidBody> rb;
    bool isMove = false;
};

}  // namespace mibbo::games::dishwashing
