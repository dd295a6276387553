#pragma once

#include "engine/render/renderer.h"

namespace mibbo::framework {

/// Makes the liquid in a container slosh as its object moves and turns. The two slopes of the liquid go to
/// the object's material as "_WobbleX" and "_WobbleZ", and tilt `surface`.
class Wobble final : public Component {
public:
    static void Describe(Fields<Wobble>& fields);

    /// The most slosh that one frame adds.
    float MaxWobble = 0.03f;
    /// Swings a second.
    float WobbleSpeed = 1;
    float Recovery = 1;
    /// The top of the liquid, if it is an object of its own.
    Ref<SceneObject> surface;

private:
    void OnStart() override { rend = Object().Get<Renderer>(); }
    void OnUpdate() override;
    void Show(Vec2 slopes) const;

    Ref<Renderer> rend;
    Vec3 lastPos{0};
    Vec3 lastRot{0};
    /// Along X and Z.
    Vec2 amplitude{0};
    float time = 0.5f;
};

}  // namespace mibbo::framework
