/*
 * Draws the shadow as a flat disc of concentric rings, rebuilt in world space on each Submit from
 * the caster's height and the object's pose. Only the index list is kept between calls, since the
 * disc's layout never changes.
 */
#include "engine/render/blob_shadow.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {

// The fade is in the vertices, as a texture would cost far more for each pixel.
constexpr std::uint32_t kSpokes = 20;
// Counts the ring at the centre, whose vertices all coincide, so there are six bands between
// rings.
constexpr std::uint32_t kRings = 7;

const std::vector<std::uint32_t>& DiscIndices() {
    static const std::vector<std::uint32_t> indices = [] {
        std::vector<std::uint32_t> list;
        for (std::uint32_t ring = 0; ring + 1 < kRings; ++ring) {
            for (std::uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
                const std::uint32_t a = ring * kSpokes + spoke;
                // The modulo closes the circle: in ring 0, spoke 19 joins back to vertex 0, not to
                // 20, which starts the next ring.
                const std::uint32_t b = ring * kSpokes + (spoke + 1) % kSpokes;
                list.insert(list.end(), {a, a + kSpokes, b + kSpokes, a, b + kSpokes, b});
            }
        }
        return list;
    }();
    return indices;
}

}  // namespace

MIBBO_REGISTER(BlobShadow);

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields("radius", &BlobShadow::radius);
    fields("color", &BlobShadow::color);
    fields("ground", &BlobShadow::ground);
    fields("caster", &BlobShadow::caster);
    fields("fadeHeight", &BlobShadow::fadeHeight);
    fields("lift", &BlobShadow::lift);
}

void BlobShadow::Submit(DrawList& list) {
    const Mat4 toWorld = Object().WorldMatrix();
    const Vec3 above = caster ? caster->Position() : Object().Position();
    const Vec3 center{above.x, ground.value_or(Object().Position().y) + lift, above.z};
    // 1 on the ground and 0.5 at `fadeHeight` above it. A caster below the ground counts as
    // touching it, and the floor of 0.01 avoids dividing by zero.
    const float nearness = 1 / (1 + std::max(above.y - center.y, 0.f) / std::max(fadeHeight, 0.01f));

    Vec3 across = Normalized(Vec3{toWorld[0].x, 0, toWorld[0].z});
    // An X axis that points straight up or down leaves no direction along the ground.
    if (across == Vec3{0}) across = kRight;
    // The columns' lengths are the object's scale. The size never falls below half, while the
    // alpha fades towards nothing: at nearness 0.5 the disc is 0.75 as wide.
    const Vec2 reach = radius * Vec2{glm::length(Vec3{toWorld[0]}), glm::length(Vec3{toWorld[2]})} *
                       (0.5f + 0.5f * nearness);
    const Vec3 x = across * reach.x;
    const Vec3 z = glm::cross(across, kUp) * reach.y;
    if (!list.GetView().Sees(Bounds::FromCenter(center, 2.f * (glm::abs(x) + glm::abs(z))))) return;

    std::array<FlatVertex, kSpokes * kRings> vertices;
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        const float out = static_cast<float>(ring) / (kRings - 1);
        // Falls from 1 at the centre to 0 at the rim, levelling off at both, so no edge shows;
        // halfway out it is 0.5625.
        const float cover = (1 - out * out) * (1 - out * out);
        const Pixel tone = ToPixel(color.WithAlpha(color.a * nearness * cover));
        for (std::uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = 2 * kPi * static_cast<float>(spoke) / kSpokes;
            vertices[ring * kSpokes + spoke] = {center + (x * std::cos(angle) + z * std::sin(angle)) * out,
                                                Vec2{0}, tone};
        }
    }
    list.Begin(kShadowQueue, 0, center);
    list.Add({}, vertices, DiscIndices());
}

}  // namespace mibbo
