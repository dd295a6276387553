#pragma once

#include "engine/physics/collider.h"

namespace mibbo::games::tidyup {

/// The wall or table over which pieces are carried: the plane through it that faces along its forward axis,
/// within its box.
class BoardZone final : public Component {
public:
    static void Describe(Fields<BoardZone>& fields);

    Vec3 Normal() const { return normal; }
    Vec3 Origin() const { return Object().Position(); }
    /// Onto the plane, a little in front of it.
    Vec3 ProjectOnPlane(Vec3 p) const;
    /// Into the box, on its middle, a little in front of the plane.
    Vec3 ClampInside(Vec3 p) const;

    Ref<SceneObject> slotRoot;
    float planeOffset = 0.002f;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<BoxCollider> box;
    Vec3 normal{0};
};

}  // namespace mibbo::games::tidyup
