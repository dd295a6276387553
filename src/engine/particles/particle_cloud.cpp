/*
 * Runs the live particles of one emitter, from working out how many are due to dropping those
 * whose life is over. EmitDue, EmitAlong and Emit all end in Spawn, which draws a particle's
 * values and places it in the cloud's space; Advance then ages and moves what is there. Fractions
 * of a particle still owed, and the place reached round the shape, carry over from call to call.
 * The cloud keeps no matrix, so the caller passes the current one each time.
 */
#include "engine/particles/particle_cloud.h"

#include <cmath>

#include "engine/core/random.h"

namespace mibbo {
namespace {

/// Going round by this share of a turn, particles never bunch up as they would by chance.
constexpr float kGoldenStep = 0.381966f;

float Draw(FloatRange range) {
    return Random::Cosmetic().Range(range.min, range.max);
}

// `around` is a share of a full turn: on a circle 0 points up and 0.25 along X. Spheres and boxes
// ignore it and take a random direction, which for a box affects the heading but not the starting
// point.
Vec3 Outward(EmitterShape shape, float around) {
    const float angle = around * 2 * kPi;
    switch (shape) {
        case EmitterShape::Circle: return {std::sin(angle), std::cos(angle), 0};
        case EmitterShape::Disc: return {std::sin(angle), 0, std::cos(angle)};
        default: return Random::Cosmetic().OnSphere();
    }
}

Vec3 StartingPoint(const Emitter& emitter, Vec3 outward) {
    Random& random = Random::Cosmetic();
    if (emitter.shape == EmitterShape::Box) {
        // Taking off a half centres the box: a side of 2 spans -1 to 1.
        return emitter.boxSize * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    }
    // The root keeps particles from crowding the middle.
    return outward * Lerp(emitter.radius.min, emitter.radius.max, std::sqrt(random.Value()));
}

/// Within the cone, leaning to the side on which the particle starts, so that a fountain opens out.
Vec3 Heading(const Emitter& emitter, Vec3 outward) {
    if (!emitter.direction) return outward;
    const Vec3 axis = *emitter.direction;
    const Vec3 aside = Normalized(outward - axis * glm::dot(outward, axis));
    // From a circle the cone is a flat fan, which is filled evenly by leaning as far as the start lies aside.
    const float share = emitter.shape == EmitterShape::Circle
                            ? std::asin(Clamp01(glm::dot(outward, aside))) / (kPi / 2)
                            : std::sqrt(Random::Cosmetic().Value());
    // `spreadDegrees` runs from the axis to the edge, so 30 opens a cone 60 degrees wide. On a
    // circle with a spread of 45, a start 30 degrees off an axis in its plane has a share of 1/3
    // and leans 15 degrees.
    const float lean = glm::radians(emitter.spreadDegrees) * share;
    return axis * std::cos(lean) + aside * std::sin(lean);
}

/// How many bursts fall before that moment of the emitter's own time.
int BurstsBefore(const Emitter& emitter, float seconds) {
    if (seconds <= 0) return 0;
    if (emitter.burstIntervalSeconds <= 0) return 1;
    // Bursts fall at 0, one interval, two intervals and so on. With an interval of 0.5, the count
    // is 1 at 0.5 seconds and 2 at 0.6, as a burst exactly at `seconds` is not yet before it.
    return static_cast<int>(std::ceil(seconds / emitter.burstIntervalSeconds));
}

// Leaves the fraction owed: 2.7 gives 2 and keeps 0.7. Whatever exceeds the capacity is dropped,
// not owed, so a long step causes no flood in later ones.
int TakeWhole(float& owed) {
    const float whole = std::floor(owed);
    owed -= whole;
    return static_cast<int>(std::min(whole, static_cast<float>(ParticleCloud::kCapacity)));
}

}  // namespace

float PictureScale(const Mat4& matrix) {
    return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1]))) / 2;
}

ParticleCloud::ParticleCloud(const Emitter& emitter)
    : emitter(&emitter), around(Random::Cosmetic().Value()) {}

void ParticleCloud::EmitDue(float fromSeconds, float toSeconds, const Mat4& effectToCloud, Color color) {
    const float from = std::max(fromSeconds - emitter->delaySeconds, 0.f);
    const float to = std::max(toSeconds - emitter->delaySeconds, 0.f);
    // Comparing the counts at both ends means that steps which join up neither skip nor repeat a
    // burst. With an interval of 0.5, the step from 0.4 to 0.6 goes from 1 to 2 and fires once.
    for (int burst = BurstsBefore(*emitter, from); burst < BurstsBefore(*emitter, to); ++burst) {
        Emit(emitter->burstCount, effectToCloud, color);
    }
    owedByTime += (to - from) * emitter->perSecond;
    for (int count = TakeWhole(owedByTime); count > 0; --count) {
        Spawn(effectToCloud, color, kGoldenStep);
    }
}

void ParticleCloud::EmitAlong(Vec3 moved, const Mat4& effectToCloud, Color color) {
    const float scale = PictureScale(effectToCloud);
    // The scale divides below, turning the distance into the effect's own units, so an enlarged
    // effect leaves proportionally wider gaps.
    if (scale <= 0) return;
    owedByDistance += glm::length(moved) / scale * emitter->perUnitMoved;
    const int count = TakeWhole(owedByDistance);
    // Starts with the farthest point back, which keeps the particles oldest first. With a count of
    // 4 they lie 3/4, 1/2, 1/4 and 0 of the way back, the last at the present place.
    for (int behind = count - 1; behind >= 0; --behind) {
        const Vec3 back = -moved * (static_cast<float>(behind) / static_cast<float>(count));
        Spawn(glm::translate(Mat4{1}, back) * effectToCloud, color, kGoldenStep);
    }
}

void ParticleCloud::Emit(int count, const Mat4& effectToCloud, Color color) {
    for (int index = 0; index < count; ++index) {
        // In an even burst of 4, the first takes the usual step on from the previous particle and
        // the others follow a quarter turn apart.
        Spawn(effectToCloud, color, emitter->even && index > 0 ? 1 / static_cast<float>(count) : kGoldenStep);
    }
}

void ParticleCloud::Spawn(const Mat4& effectToCloud, Color color, float stepAround) {
    // A full cloud drops the newcomer before `around` and `spawned` move on, so neither the
    // spacing nor the order of colours skips a place.
    if (particles.size() >= kCapacity) return;
    Random& random = Random::Cosmetic();
    around = Repeat(around + stepAround, 1);
    ++spawned;
    const Vec3 outward = Outward(emitter->shape, around);
    const Vec3 heading = Heading(*emitter, outward);
    particles.push_back({
        .position = TransformPoint(effectToCloud, emitter->offset + StartingPoint(*emitter, outward)),
        .velocity = Mat3(effectToCloud) * heading * Draw(emitter->speed),
        .lifeSeconds = Draw(emitter->lifeSeconds),
        .size = Draw(emitter->size) * PictureScale(effectToCloud),
        .turnDegrees = Draw(emitter->turnDegrees),
        .spinDegreesPerSecond = Draw(emitter->spinDegreesPerSecond),
        .tumblesPerSecond = Draw(emitter->tumblesPerSecond),
        .phase = random.Value(),
        .color = emitter->colors[spawned % emitter->colors.size()] * color,
        .picture = random.Range(0, static_cast<int>(emitter->pictures.size())),
    });
}

void ParticleCloud::Advance(float seconds, const Mat4& effectToCloud, Vec3 down) {
    const Vec3 fall = down * emitter->gravity * seconds;
    // Exponential decay makes drag independent of the step length: two steps of 0.1 seconds keep
    // the same share of speed as one of 0.2.
    const float keptSpeed = std::exp(-emitter->dragPerSecond * seconds);
    const Vec3 middle = TransformPoint(effectToCloud, emitter->offset);
    // The axis stands at right angles to the shape's plane: a circle lies across X and Y, a disc
    // across X and Z.
    const Vec3 axis = emitter->shape == EmitterShape::Circle ? kForward : kUp;
    const bool swirls = emitter->swirlDegreesPerSecond != 0;
    const Quat swirl = swirls
                           ? AngleAxis(emitter->swirlDegreesPerSecond * seconds, Mat3(effectToCloud) * axis)
                           : kNoRotation;

    for (Particle& particle : particles) {
        particle.ageSeconds += seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        if (swirls) {
            // The velocity turns along with the position; otherwise particles would drift off in
            // their old direction while circling.
            particle.position = middle + swirl * (particle.position - middle);
            particle.velocity = swirl * particle.velocity;
        }
    }
    // Runs after the ageing, so a particle that reaches its life in this step is gone at once. The
    // order of the rest is kept.
    RemoveIf([](const Particle& particle) { return particle.ageSeconds >= particle.lifeSeconds; });
}

// Drops the fractions owed as well, so nothing left from before is given off later. `around` and
// `spawned` stay, so places and colours carry on from where they were.
void ParticleCloud::Clear() {
    particles.clear();
    owedByTime = 0;
    owedByDistance = 0;
}

}  // namespace mibbo
