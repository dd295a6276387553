/*
 * Binds vertices in the model's space to bones. The constructor gathers the bones that a lump
 * names, SkinAt turns the distances to them into at most four weights that sum to 1, and Loosen
 * adds vertices where an edge spans bones that share too little. The flex, scaled to the model,
 * sets how wide the blend is.
 */
#include "bake/model/skinning.h"

#include <fmt/format.h>

#include <algorithm>

namespace mibbo::bake::shapes {

Skinner::Skinner(const Design& design, const Lump& lump)
    : toFigure(glm::inverse(design.nodes[lump.figure].toModel)),
      flex(lump.style.flex * LeastScale(lump.toModel)) {
    if (design.bones.size() > 255) lump.statement->Refuse("a model may have at most 255 bones");
    for (const std::string& wanted : lump.style.bones) {
        const std::size_t before = candidates.size();
        for (std::size_t joint = 0; joint < design.bones.size(); ++joint) {
            const Bone& bone = design.bones[joint];
            const std::string& name = design.nodes[bone.node].name;
            // Asking for "arm" takes arm, arm_l and arm_r; "all" takes those bones of the figure
            // that have a radius.
            const bool matches = name == wanted || name == wanted + "_l" || name == wanted + "_r" ||
                                 (wanted == "all" && bone.radius > 0);
            if (!matches || bone.figure != lump.figure) continue;
            // Capsules that met at a joint would share a wide band equally, and it would bend in two steps.
            const Vec3 trim = (bone.end - bone.start) * 0.25f;
            // Bones ending in _l belong to negative x of the figure, so SkinAt counts a point at x
            // = 0.1 as 0.4 farther from them.
            const float side = name.ends_with("_l") ? -1 : name.ends_with("_r") ? 1 : 0;
            candidates.push_back(
                {static_cast<std::uint8_t>(joint), bone.start + trim, bone.end - trim, bone.radius, side});
        }
        if (candidates.size() == before) lump.statement->Refuse(fmt::format("there is no bone '{}'", wanted));
    }
}

// Needs at least one candidate, which the constructor ensures for a lump that names bones.
VertexSkin Skinner::SkinAt(Vec3 point) const {
    const float across = TransformPoint(toFigure, point).x;
    std::vector<std::pair<float, std::uint8_t>> claims;
    for (const Candidate& bone : candidates) {
        const Vec3 along = bone.end - bone.start;
        const float t =
            Clamp01(glm::dot(point - bone.start, along) / std::max(glm::dot(along, along), 1e-9f));
        // One leg must not drag the other.
        const float trespass = 4 * std::max(0.f, -bone.side * across);
        claims.emplace_back((glm::distance(point, bone.start + along * t) - bone.radius + trespass) / flex,
                            bone.joint);
    }
    std::ranges::sort(claims);
    VertexSkin skin;
    for (int i = 0; i < std::min(4, static_cast<int>(claims.size())); ++i) {
        // The nearest bone gets 0.98 and one a full flex farther 0.35, which become 0.74 and 0.26.
        // Subtracting 0.02 brings the weight to zero at about 3.9 flexes instead of leaving a long
        // tail.
        skin.weights[i] = std::max(0.f, std::exp(claims[0].first - claims[i].first) - 0.02f);
        // Slots without weight repeat the nearest joint, so a mesh does not list bones that move
        // nothing.
        skin.joints[i] = claims[skin.weights[i] > 0 ? i : 0].second;
    }
    for (std::size_t i = claims.size(); i < 4; ++i) skin.joints[i] = skin.joints[0];
    skin.weights /= glm::dot(skin.weights, Vec4(1));
    return skin;
}

void Skinner::Loosen(Surface& surface) const {
    if (candidates.size() < 2) return;
    surface.Refine([&](const Vertex& a, const Vertex& b) -> std::optional<Vertex> {
        if (glm::distance(a.position, b.position) < 4.5f * flex) return std::nullopt;
        const VertexSkin first = SkinAt(a.position), second = SkinAt(b.position);
        float shared = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (first.joints[i] == second.joints[j])
                    shared += std::min(first.weights[i], second.weights[j]);
            }
        }
        // The shared weight is 1 when both ends follow the same bones equally and 0 when they have
        // none in common. Splitting ends once neighbours share half or the edge is shorter than
        // 4.5 flexes.
        return shared < 0.5f ? std::optional(Between(a, b, 0.5f)) : std::nullopt;
    });
}

}  // namespace mibbo::bake::shapes
