/*
 * Finds where the vertices of a finished surface go when a morph changes their lump. The two field
 * trees are walked side by side to give each basic shape a stretch; each vertex follows a blend of
 * these and then settles on the changed field, keeping its index. Decals are meshed anew instead.
 */
#include "bake/model/morphing.h"

#include "bake/model/flat_meshes.h"

namespace mibbo::bake::shapes {
namespace {

/// One shape at rest, and the stretch that takes it to where it is after the change.
struct Carrier {
    const Field* shape;
    Mat4 change;
};

// Maps a unit cube onto the form's bounds in the lump's space. The changed map times the inverse
// of the rest map stretches one box into the other: a centred width of 2 growing to 3 takes x = 1
// to 1.5.
Mat4 FromUnitCube(const Field& shape) {
    const Bounds& bounds = shape.form->bounds;
    return glm::inverse(shape.toForm) * ComposeTransform(bounds.Center(), kNoRotation, bounds.Size());
}

void FindCarriers(const Field& rest, const Field& changed, const Statement& where,
                  std::vector<Carrier>& carriers) {
    if (rest.members.size() != changed.members.size() || !rest.form != !changed.form) {
        where.Refuse("a morph may move and resize shapes, but not add or remove them");
    }
    if (rest.form) carriers.push_back({&rest, FromUnitCube(changed) * glm::inverse(FromUnitCube(rest))});
    for (std::size_t i = 0; i < rest.members.size(); ++i) {
        FindCarriers(rest.members[i], changed.members[i], where, carriers);
    }
}

}  // namespace

bool HaveSameShape(const Lump& rest, const Lump& changed) {
    return rest.toModel == changed.toModel && rest.decal == changed.decal &&
           rest.field.Fingerprint() == changed.field.Fingerprint();
}

std::vector<Vertex> Follow(const Surface& surface, const Lump& rest, const Lump& changed) {
    if (changed.decal) {
        Surface decal = MeshDecal(*changed.decal, changed.field, rest.style.detail);
        decal.Transform(changed.toModel);
        return decal.vertices;
    }
    std::vector<Carrier> carriers;
    FindCarriers(rest.field, changed.field, *rest.statement, carriers);
    const float size = LongestSide(rest.field.bounds), step = size / 200;

    Surface moved{surface.vertices, {}};
    moved.Transform(glm::inverse(rest.toModel));
    for (Vertex& vertex : moved.vertices) {
        // Each vertex goes with the shapes it lies on, and then settles on the new surface.
        Vec4 sum(0);
        for (const auto& [shape, change] : carriers) {
            // Cubing lets the shape under the vertex dominate: on its surface nearness is 50, half
            // the lump's size away about 1.9, so the weights are 125000 against 7.
            const float nearness = 1 / (std::abs(shape->Distance(vertex.position)) / size + 0.02f);
            sum += change * Vec4(vertex.position, 1) * nearness * nearness * nearness;
        }
        const float depth = rest.field.Distance(vertex.position);
        // The stretches are affine, so w has summed the weights and dividing by it gives their
        // average.
        Vec3 point = Vec3(sum) / sum.w;
        for (int round = 0; round < 4; ++round) {
            // Steps along the normal until the vertex is as deep in the changed field as it was at
            // rest, not merely on its surface.
            point -= changed.field.Normal(point, step) * (changed.field.Distance(point) - depth);
        }
        // Adds only the difference between the two fields' normals, so what the vertex's own
        // normal had beyond the field's is kept.
        vertex.normal += changed.field.Normal(point, step) - rest.field.Normal(vertex.position, step);
        vertex.position = point;
    }
    moved.Transform(changed.toModel);
    return moved.vertices;
}

}  // namespace mibbo::bake::shapes
