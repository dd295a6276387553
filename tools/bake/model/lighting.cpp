#include "bake/model/lighting.h"

#include <algorithm>
#include <utility>

#include "engine/assets/mesh.h"

namespace mibbo::bake::shapes {
namespace {

/// How much wider a shadow's soft edge gets for each unit that it falls.
constexpr float kPenumbra = 0.22f;
/// The width of that edge where a shadow begins, as a share of how far occlusion reaches.
constexpr float kLeastBlur = 0.04f;
/// The error in baked light that is worth another vertex.
constexpr float kLightTolerance = 0.06f;

/// How the two kinds of shade add up on screen, roughly.
float Brightness(Vec2 light) {
    return (0.15f + 0.85f * light.x) * (0.62f + 0.38f * light.y);
}

}  // namespace

float Lighting::Solid::Distance(Vec3 point) const {
    // A field remembers what was cut away from it, and would cast a ghost of that.
    const float distance = lump->field.Distance(TransformPoint(toLump, point)) * scale;
    const float toBounds = DistanceTo(bounds, point);
    return toBounds > 0 ? std::max(distance, toBounds) : distance;
}

Lighting::Lighting(const Design& design, const std::vector<Bounds>& extents) : design(design) {
    Bounds whole;
    for (std::size_t i = 0; i < design.lumps.size(); ++i) {
        const Lump& lump = design.lumps[i];
        if (lump.decal || lump.IsTranslucent()) continue;
        const Bounds bounds = lump.panel ? lump.field.bounds.Transformed(lump.toModel) : extents[i];
        solids.push_back({&lump, glm::inverse(lump.toModel), LeastScale(lump.toModel), bounds});
        whole.Include(bounds);
    }
    const float size = whole.IsEmpty() ? 1 : LongestSide(whole);
    occlusionReach = std::max(std::min(size * 0.13f, 0.6f), size * 0.02f);
    shadowReach = occlusionReach * 6;
}

void Lighting::DropBuried(Surface& surface, const Lump& lump,
                          const std::function<bool(const Lump&)>& isStill) const {
    if (!isStill(lump)) return;
    const Bounds bounds = surface.Extent();
    for (const Solid& solid : solids) {
        const Lump& other = *solid.lump;
        if (other.node != lump.node || other.style.bones != lump.style.bones || other.panel ||
            other.style.unseen || !AreNear(bounds, solid.bounds, 0) || !isStill(other)) {
            continue;
        }
        const float depth = 2.5f * other.style.Error() * solid.scale;
        const auto isBuried = [&](Vec3 point) {
            return DistanceTo(solid.bounds, point) == 0 && solid.Distance(point) < -depth;
        };
        std::vector<bool> buried;
        for (const Vertex& vertex : surface.vertices) buried.push_back(isBuried(vertex.position));
        const std::vector<std::uint32_t> all = std::exchange(surface.indices, {});
        for (std::size_t i = 0; i < all.size(); i += 3) {
            const Vec3 a = surface.vertices[all[i]].position, b = surface.vertices[all[i + 1]].position,
                       c = surface.vertices[all[i + 2]].position;
            // A long triangle can start and end inside, and still cross a gap.
            const auto middleIsBuried = [&] {
                const float longest =
                    std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
                const float steps = std::clamp(std::ceil(longest / 0.05f), 2.f, 24.f);
                for (float u = 0; u <= steps; ++u) {
                    for (float v = 0; u + v <= steps; ++v) {
                        if (!isBuried(a + ((b - a) * u + (c - a) * v) / steps)) return false;
                    }
                }
                return true;
            };
            if (buried[all[i]] && buried[all[i + 1]] && buried[all[i + 2]] && middleIsBuried()) continue;
            surface.indices.insert(surface.indices.end(), &all[i], &all[i] + 3);
        }
    }
    surface.DropUnusedVertices();
}

bool Lighting::Shades(const Lump& caster, const Lump& receiver) const {
    int group = receiver.shadeGroup;
    while (group > 0 && group != caster.shadeGroup && !design.shadeGroups[group].sealed) {
        group = design.shadeGroups[group].parent;
    }
    return group == caster.shadeGroup;
}

void Lighting::Shade(Surface& surface, const Lump& lump) const {
    const Style& style = lump.style;
    if (style.glow >= 1 || style.shade <= 0 || surface.indices.empty()) return;
    const Bounds bounds = surface.Extent();
    Bounds towardsSun = bounds;
    towardsSun.Include(Bounds{bounds.min + kToSun * shadowReach, bounds.max + kToSun * shadowReach});
    std::vector<const Solid*> occluders, casters;
    for (const Solid& solid : solids) {
        if (!Shades(*solid.lump, lump)) continue;
        if (AreNear(bounds, solid.bounds, 2 * occlusionReach)) occluders.push_back(&solid);
        // A figure turns, so it can carry no sun shadow; and walls would put their whole room in one.
        const bool casts = !style.sunless && style.bones.empty() && !solid.lump->panel;
        if (casts && AreNear(towardsSun, solid.bounds, shadowReach * kPenumbra + occlusionReach))
            casters.push_back(&solid);
    }

    // Flat triangles lie a little under the curved surface that they stand for.
    const float slack = lump.panel ? 0 : 1.5f * style.Error() * LeastScale(lump.toModel);
    // An edge sharper than a panel's vertices can follow would come out mottled.
    const float blur = occlusionReach * (lump.panel ? 0.16f : kLeastBlur);
    const auto lightAt = [&](const Vertex& vertex) {
        const Vec2 light(Openness(vertex.position, vertex.normal, slack, occluders),
                         Sunlight(vertex.position, vertex.normal, slack, blur, casters));
        return glm::clamp(glm::mix(Vec2(1), light, style.shade), 0.f, 1.f);
    };
    for (Vertex& vertex : surface.vertices) vertex.light = lightAt(vertex);
    if (lump.decal) return;

    // Flaws show most on what is flat and plain, and least on a figure.
    const float leniency = lump.panel ? 0.3f : style.bones.empty() ? 1.f : 2.5f;
    const float finest = occlusionReach * 0.45f / std::sqrt(style.detail);
    const float tolerance = kLightTolerance * leniency / style.detail / (1 - style.glow);
    surface.Refine([&](const Vertex& a, const Vertex& b) -> std::optional<Vertex> {
        const float length = glm::distance(a.position, b.position);
        if (length < finest) return std::nullopt;
        Vertex middle = Between(a, b, 0.5f);
        const auto misfit = [&](Vertex& probe) {
            const Vec2 blended = std::exchange(probe.light, lightAt(probe));
            return std::abs(Brightness(blended) - Brightness(probe.light)) > tolerance;
        };
        if (misfit(middle) || length > finest * (lump.panel ? 6 : 10)) return middle;
        if (length < 3 * finest) return std::nullopt;
        Vertex early = Between(a, b, 0.25f), late = Between(b, a, 0.25f);
        return misfit(early) || misfit(late) ? std::optional(middle) : std::nullopt;
    });
}

float Lighting::Openness(Vec3 point, Vec3 normal, float slack, const std::vector<const Solid*>& near) const {
    // In the open, a probe held out along the normal is as far from everything as from its foot.
    const Vec4 heights = Vec4(0.2f, 0.4f, 0.66f, 1) * occlusionReach;
    Vec4 clearances = heights;
    for (const Solid* solid : near) {
        if (DistanceTo(solid->bounds, point) > 2 * occlusionReach) continue;
        for (int i = 0; i < 4; ++i) {
            const Vec3 probe = point + normal * heights[i];
            if (DistanceTo(solid->bounds, probe) >= clearances[i]) continue;
            clearances[i] = std::min(clearances[i], solid->Distance(probe) + slack);
        }
    }
    return 1 - glm::dot(1.f - glm::max(clearances, 0.f) / heights, Vec4(0.2f, 0.22f, 0.22f, 0.2f));
}

float Lighting::Sunlight(Vec3 point, Vec3 normal, float slack, float blur,
                         const std::vector<const Solid*>& near) const {
    const float facing = glm::dot(normal, kToSun);
    if (facing <= 0) return 1;
    // A surface that the sun only grazes would lie in its own penumbra, were that not narrowed.
    const float spread = std::min(kPenumbra, facing * 0.6f + 0.02f);
    const Vec3 start = point + normal * (slack + occlusionReach * kLeastBlur);
    float sunlight = 1;
    for (const Solid* solid : near) {
        const float furthest =
            glm::dot(solid->bounds.Center() - start, kToSun) + glm::length(solid->bounds.Size()) / 2;
        const float margin = spread * std::clamp(furthest, 0.f, shadowReach) + blur;
        const Vec3 a = (solid->bounds.min - margin - start) / kToSun,
                   b = (solid->bounds.max + margin - start) / kToSun;
        const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
        const float end = std::min({leave.x, leave.y, leave.z, shadowReach});
        for (float t = std::max({enter.x, enter.y, enter.z, occlusionReach * 0.1f}); t < end;) {
            const float distance = solid->Distance(start + kToSun * t);
            const float cover = 1 - glm::smoothstep(-0.6f, 1.f, distance / (spread * t + blur));
            sunlight = std::min(sunlight, 1 - cover * (1 - glm::smoothstep(0.3f, 1.f, t / shadowReach)));
            if (cover > 0.99f) break;
            t += std::max(distance * 0.6f, t * 0.06f);
        }
    }
    return glm::mix(1.f, sunlight, glm::smoothstep(0.f, 0.4f, facing));
}

}  // namespace mibbo::bake::shapes
