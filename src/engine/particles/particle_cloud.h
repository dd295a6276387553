#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/effect.h"

namespace mibbo {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float ageSeconds = 0;
    float lifeSeconds = 1;
    float size = 1;
    float turnDegrees = 0;
    float spinDegreesPerSecond = 0;
    float tumblesPerSecond = 0;
    float phase = 0;  ///< From 0 to 1; keeps neighbours from swaying in step.
    Color color;
    int picture = 0;
};

/// The live particles of one emitter, oldest first. Positions are in the cloud's own space, which is
/// either the effect's or the world.
class ParticleCloud final {
public:
    static constexpr std::size_t kCapacity = 600;

    /// `emitter` must outlive the cloud.
    explicit ParticleCloud(const Emitter& emitter);

    /// Gives off what falls due from `fromSeconds` up to, but not including, `toSeconds` of the effect's run.
    void EmitDue(float fromSeconds, float toSeconds, const Mat4& effectToCloud, Color color);
    /// Leaves a trail along the way that the effect has just come, `moved` in the cloud's space.
    void EmitAlong(Vec3 moved, const Mat4& effectToCloud, Color color);
    void Emit(int count, const Mat4& effectToCloud, Color color);

    /// `down` is the world's down in the cloud's space, as long as one unit of the effect.
    void Advance(float seconds, const Mat4& effectToCloud, Vec3 down);

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(particles, predicate);
    }
    void Clear();

    const Emitter& Settings() const { return *emitter; }
    std::span<const Particle> Particles() const { return particles; }

private:
    void Spawn(const Mat4& effectToCloud, Color color, float stepAround);

    const Emitter* emitter;
    std::vector<Particle> particles;
    float around;  ///< Where on a circle or disc the last one started, from 0 to 1.
    std::size_t spawned = 0;
    float owedByTime = 0;
    float owedByDistance = 0;
};

/// How much a matrix enlarges a flat picture. Depth is left out, as canvases do not scale it.
float PictureScale(const Mat4& matrix);

}  // namespace mibbo
