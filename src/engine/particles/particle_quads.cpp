/*
 * Turns a cloud's particles into textured quads, one for each particle, and hands them to a draw
 * list. The outer function picks picture, blend and colour, and asks a helper for a frame: a
 * middle and two edge vectors in the view's space. The corners are then laid out from the
 * picture's pivot along those vectors. Everything follows from a particle's age and its emitter's
 * settings, so nothing is kept between calls.
 */
#include "engine/particles/particle_quads.h"

#include <array>
#include <cmath>

#include "engine/render/picture.h"

namespace mibbo {
namespace {

// Clockwise from the lower left. The same values place a corner within the picture and ask for its
// texture coordinates.
constexpr std::array<Vec2, 4> kCorners{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};

/// The value at `t`, from 0 to 1, of evenly spaced keys.
template <class Value>
Value Sample(const std::vector<Value>& keys, float t) {
    // Five keys at t = 0.3 give place 1.2, so keys 1 and 2 are blended by 0.2. Both indices stop
    // at the last key, where t = 1 lands. There has to be at least one key.
    const float place = t * static_cast<float>(keys.size() - 1);
    const std::size_t before = std::min(static_cast<std::size_t>(place), keys.size() - 1);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return Lerp(keys[before], keys[after], place - static_cast<float>(before));
}

/// Where a picture's middle is, and where its right and top edges lie from its left and bottom ones.
struct Placement {
    Vec3 middle;
    Vec3 across;
    Vec3 along;
};

Placement Place(const Emitter& emitter, const Particle& particle, const View& view, const Mat4& cloudToView,
                float aspect) {
    const float life = particle.ageSeconds / particle.lifeSeconds;
    const float bornSize = particle.size * PictureScale(cloudToView);
    float height = bornSize * Sample(emitter.sizeOverLife, life);
    float width = height * aspect;
    if (particle.tumblesPerSecond != 0) {
        // The cosine narrows the picture to nothing and then mirrors it, as if it turned about its
        // upright axis.
        width *= std::cos(2 * kPi * (particle.tumblesPerSecond * particle.ageSeconds + particle.phase));
    }

    // Rocking takes the cosine of this angle and swaying the sine, so the rock is zero at the ends
    // of the sway and greatest in its middle.
    const float swing = 2 * kPi * (emitter.swaysPerSecond * particle.ageSeconds + particle.phase);
    float clockwise =
        glm::radians(particle.turnDegrees + particle.spinDegreesPerSecond * particle.ageSeconds +
                     emitter.rockDegrees * std::cos(swing));
    if (emitter.facing == ParticleFacing::Motion) {
        const Vec3 velocity = Mat3(cloudToView) * particle.velocity;
        const Vec2 seen{glm::dot(velocity, view.right), glm::dot(velocity, view.up)};
        // The picture's top points away from the motion: moving straight up gives a half turn.
        // Motion seen end on has no direction, so the turn stays as it was.
        if (seen != Vec2{0}) clockwise += std::atan2(-seen.x, -seen.y);
        height += glm::length(seen) * emitter.stretchSeconds;
    }

    const bool lies = emitter.facing == ParticleFacing::Up;
    const Vec3 right = lies ? kRight : view.right;
    const Vec3 up = lies ? kForward : view.up;
    const float sine = std::sin(clockwise);
    const float cosine = std::cos(clockwise);
    // The sway grows from nothing, so that a particle still starts where it was given off.
    const float sway =
        emitter.swayDistance * std::sin(swing) * std::min(life * 3, 1.f) * bornSize / emitter.size.max;
    return {TransformPoint(cloudToView, particle.position) + view.right * sway,
            (right * cosine - up * sine) * width, (up * cosine + right * sine) * height};
}

}  // namespace

void AddParticleQuads(DrawList& list, Batch batch, const ParticleCloud& cloud, const Mat4& cloudToView,
                      Color tint) {
    const Emitter& emitter = cloud.Settings();
    if (emitter.pictures.empty()) return;
    batch.blend = emitter.additive ? Blend::Additive : Blend::Alpha;

    for (const Particle& particle : cloud.Particles()) {
        const Picture& picture = *emitter.pictures[particle.picture];
        const float life = particle.ageSeconds / particle.lifeSeconds;
        Color color = particle.color * Sample(emitter.tintOverLife, life) * tint;
        color.a *= Sample(emitter.alphaOverLife, life);
        const Placement placed =
            Place(emitter, particle, list.GetView(), cloudToView, picture.size.x / picture.size.y);

        std::array<FlatVertex, 4> quad;
        for (std::size_t index = 0; index < quad.size(); ++index) {
            // With a pivot of (0.5, 0.5) the lower left corner becomes (-0.5, -0.5), half an edge
            // to the left of the middle and below it.
            const Vec2 fromPivot = kCorners[index] - picture.pivot;
            quad[index] = {placed.middle + placed.across * fromPivot.x + placed.along * fromPivot.y,
                           picture.UvAt(kCorners[index]), ToPixel(color)};
        }
        batch.texture = picture.texture.get();
        list.AddQuads(batch, quad);
    }
}

}  // namespace mibbo
