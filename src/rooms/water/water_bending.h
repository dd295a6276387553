#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "rooms/water/spline_bending.h"

namespace mibbo::rooms {

/// A stream that rises from a puddle, coils upwards to a random side, and dives at its target.
class WaterBendingControll final : public Component {
public:
    static void Describe(Fields<WaterBendingControll>& fields);

    /// The object is gone two seconds after the stream has run out.
    void WaterBend(Vec3 target);

    /// The coil: its points are a quarter of a turn apart, each `_HeightDelta` above the last.
    float _PointCount = 3;
    float _Radius = 1;
    float _HeightDelta = 0.5f;
    Vec3 _Scale{1};
    Ref<Spline> _Spline;
    Ref<ContortAlong> _ContortAlong;
    /// The stream starts from rest, and gains the product of these in speed each second.
    float _SpeedDelta = 1;
    float _AnimSpeed = 1;
    Ref<ParticleSystem> _PuddleParticle;
    Ref<ParticleSystem> _SplashParticle;
    /// How far past the end the stream's head is when the splash begins.
    float _SplashActivationOffset = 0;
    float _PuddleScaleSpeed = 1;
    Vec3 _target{0};

private:
    Routine Stream();
    void ShapeSpline();
    Routine GrowPuddle();
    Routine Flow();

    RoutineHandle stream;
};

/// Each press sends a stream to what is pressed.
class WaterBender final : public Component {
public:
    static void Describe(Fields<WaterBender>& fields);

    bool _update = false;
    Asset<Template> _WaterTemplate;

private:
    void OnUpdate() override;
};

}  // namespace mibbo::rooms
