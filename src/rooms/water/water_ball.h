#pragma once

#include "engine/animation/curve.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace mibbo::rooms {

class WaterBall final : public Component {
public:
    static void Describe(Fields<WaterBall>& fields);

    /// Flies there, splashes, and is gone half a second later. A ball in flight changes course.
    void Throw(Vec3 target);

    Ref<ParticleSystem> _WaterBallParticleSystem;
    /// From the throw's progress to the share of the way that it has come.
    Curve _SpeedCurve;
    /// Progress a second.
    float _Speed = 1;
    Asset<Template> _SplashTemplate;
    /// Added to the splash, unless the ball comes down steeply.
    Asset<Template> _SpillTemplate;

private:
    Routine Fly(Vec3 target);
    void Land(Vec3 start, Vec3 target);

    RoutineHandle flight;
};

/// One press makes a ball, and the next throws it at what is pressed.
class WaterBallControll final : public Component {
public:
    static void Describe(Fields<WaterBallControll>& fields);

    bool _update = false;
    Ref<SceneObject> _CreationPoint;
    Asset<Template> WaterBallTemplate;
    Ref<WaterBall> waterBall;

private:
    void OnUpdate() override;
};

}  // namespace mibbo::rooms
