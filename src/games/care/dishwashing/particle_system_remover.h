#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace mibbo::games::dishwashing {

/// Pops the particles of its object's effect where a finger comes down on them, and those inside the boxes it
/// is given, such as the running water.
class ParticleSystemRemover final : public Component {
public:
    static void Describe(Fields<ParticleSystemRemover>& fields);

    void RemoveParticlesAtTouch(Vec2 screenPos);
    /// Those inside a box that is on.
    void RemoveParticlesInTriggers();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> touchCamera;
    Ref<ParticleSystem> ps;
    /// Boxes that pop what enters them, while they are on.
    std::vector<Ref<Collider>> triggers;
    float touchRadius = 0.02f;
    /// How far in front of the camera a touch is taken.
    float touchDepth = 10;
};

}  // namespace mibbo::games::dishwashing
