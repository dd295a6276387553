/*
 * Poses a mesh on the CPU: blend shapes move the vertices in the mesh's own space, and then a
 * weighted sum of bone matrices takes them into the world. SkinMatrices supplies those matrices to
 * both BoundsUnder and Pose, so that Submit can cull by a cheap box before it bends a single
 * vertex. The bones and their boxes are found when first needed, in const methods through mutable
 * members, and are kept until ForgetMesh clears them.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {

constexpr float kFullWeight = 100;

// Depth first, the root itself included; of several objects with the same name, the first one met
// wins.
SceneObject* FindNamed(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (SceneObject* child : root.Children()) {
        if (SceneObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

/// A mesh without bones counts as having one, its own object.
std::vector<Bounds> ReachOfBones(const Mesh& mesh) {
    // The boxes are in the mesh's space, before any bone moves them. Each vertex counts at rest
    // and again at the full offset of each shape, so changing one shape's weight between 0 and 100
    // does not call for new boxes.
    std::vector<Bounds> reach(mesh.IsSkinned() ? mesh.boneNames.size() : 1);
    const auto include = [&](std::size_t vertex, Vec3 position) {
        if (!mesh.IsSkinned()) return reach[0].Include(position);
        const VertexSkin& skin = mesh.skins[vertex];
        for (int k = 0; k < 4; ++k) {
            if (skin.weights[k] > 0) reach[skin.joints[k]].Include(position);
        }
    };
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) include(i, mesh.positions[i]);
    for (const BlendShape& shape : mesh.blendShapes) {
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            const std::uint32_t vertex = shape.vertices[i];
            include(vertex, mesh.positions[vertex] + shape.positionOffsets[i]);
        }
    }
    return reach;
}

}  // namespace

MIBBO_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<MeshRenderer>();
    fields("blendShapes", &SkinnedMeshRenderer::blendShapes);
}

bool SkinnedMeshRenderer::BindTo(SceneObject& skeleton) {
    if (!GetMesh()) return true;
    const std::vector<std::string>& names = GetMesh()->boneNames;
    // Called for what it fills in: afterwards `bones` has an entry for each name, so the loop may
    // index it, and a bone that `skeleton` lacks keeps the object found before.
    Bones();
    bool complete = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SceneObject* bone = FindNamed(skeleton, names[i]);
        if (bone) bones[i] = bone;
        complete = complete && bone;
    }
    return complete;
}

const std::vector<Ref<SceneObject>>& SkinnedMeshRenderer::Bones() const {
    // A matching size means that the search is done, even if some entries stayed null; those are
    // not looked for again on each call.
    if (!GetMesh() || bones.size() == GetMesh()->boneNames.size()) return bones;
    const std::vector<std::string>& names = GetMesh()->boneNames;
    bones.assign(names.size(), nullptr);
    const auto isFound = [](const Ref<SceneObject>& bone) { return static_cast<bool>(bone); };
    // Climbs from this object toward the root of the scene and fills only the gaps, so each bone
    // comes from the nearest ancestor that has its name beneath it. It stops as soon as none is
    // missing.
    for (SceneObject* root = &Object(); root && !std::ranges::all_of(bones, isFound); root = root->Parent()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!bones[i]) bones[i] = FindNamed(*root, names[i]);
        }
    }
    return bones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> newBones) {
    bones = std::move(newBones);
    // Missing entries become null and extra ones are dropped. With the size right, Bones() takes
    // the list as it is instead of searching and replacing it.
    if (GetMesh()) bones.resize(GetMesh()->boneNames.size());
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return GetMesh() ? static_cast<int>(GetMesh()->blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    return GetMesh() ? GetMesh()->FindBlendShape(name) : -1;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return 0;
    const auto found = blendShapes.find(GetMesh()->blendShapes[index].name);
    return found == blendShapes.end() ? 0 : found->second;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    blendShapes[GetMesh()->blendShapes[index].name] = weight;
}

std::vector<PosedVertex> SkinnedMeshRenderer::PosedVertices() const {
    std::vector<PosedVertex> vertices;
    if (GetMesh()) Pose(SkinMatrices(), vertices);
    return vertices;
}

void SkinnedMeshRenderer::ForgetMesh() {
    MeshRenderer::ForgetMesh();
    // Both follow the old mesh's list of bones and would be indexed wrongly with another's. The
    // blend shape weights are kept by name and stay.
    bones.clear();
    boneReach.clear();
}

void SkinnedMeshRenderer::Check() const {
    MeshRenderer::Check();
    for (const auto& [name, weight] : blendShapes) {
        // Without a mesh there is nothing to hold the names against, so they pass.
        if (GetMesh() && BlendShapeIndex(name) < 0)
            throw DataError("the mesh has no blend shape '" + name + "'");
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return GetMesh() ? BoundsUnder(SkinMatrices()) : Bounds{};
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!GetMesh()) return;
    std::vector<Mat4> skinMatrices = SkinMatrices();
    // Taken before the mirror below changes the matrices, so the box is in world space.
    const Bounds bounds = BoundsUnder(skinMatrices);
    if (!list.GetView().Sees(bounds)) return;

    // The pose is in the world, but a mirror must stay in the matrix for the right side to be drawn.
    Mat4 mirror{1};
    if (glm::determinant(Mat3{Object().WorldMatrix()}) < 0) {
        mirror[0][0] = -1;
        // The flip is applied twice, here to the vertices and again by the matrix submitted with
        // them, so they end up in place: a world x of 3 is posed as -3 and drawn at 3.
        for (Mat4& matrix : skinMatrices) matrix = mirror * matrix;
    }
    Pose(skinMatrices, posed);
    SubmitMesh(list, mirror, posed, bounds);
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    const Mesh& mesh = *GetMesh();
    // The object's own matrix is the starting value, and it stays for a mesh without bones and for
    // each bone that was not found.
    std::vector<Mat4> matrices(mesh.IsSkinned() ? mesh.boneNames.size() : 1, Object().WorldMatrix());
    if (!mesh.IsSkinned()) return matrices;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        if (const SceneObject* bone = Bones()[i].Get()) {
            // The inverse bind matrix takes a vertex from the mesh's space into the bone's, and
            // the bone's world matrix takes it on from there.
            matrices[i] = bone->WorldMatrix() * mesh.inverseBindMatrices[i];
        }
    }
    return matrices;
}

Bounds SkinnedMeshRenderer::BoundsUnder(const std::vector<Mat4>& skinMatrices) const {
    if (boneReach.empty()) boneReach = ReachOfBones(*GetMesh());
    Bounds bounds;
    for (std::size_t i = 0; i < boneReach.size(); ++i) {
        // A bone that moves no vertex has an empty box and is passed over. A posed vertex is a
        // weighted mean of the places its bones would each take it to, so with weights that sum to
        // 1 it lies within the box around them all.
        if (!boneReach[i].IsEmpty()) bounds.Include(boneReach[i].Transformed(skinMatrices[i]));
    }
    return bounds;
}

void SkinnedMeshRenderer::Pose(const std::vector<Mat4>& skinMatrices,
                               std::vector<PosedVertex>& vertices) const {
    const Mesh& mesh = *GetMesh();
    vertices.resize(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i]};
    }
    for (const auto& [name, weight] : blendShapes) {
        // Names that the mesh lacks are skipped here, as are weights of 0.
        const int index = weight == 0 ? -1 : mesh.FindBlendShape(name);
        if (index < 0) continue;
        const BlendShape& shape = mesh.blendShapes[index];
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            PosedVertex& vertex = vertices[shape.vertices[i]];
            // A weight of 50 adds half of the offset, and 120 overshoots to 1.2 times it. Shapes
            // add up, each listing only the vertices that it moves.
            vertex.position += shape.positionOffsets[i] * (weight / kFullWeight);
            vertex.normal += shape.normalOffsets[i] * (weight / kFullWeight);
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const VertexSkin skin = mesh.IsSkinned() ? mesh.skins[i] : VertexSkin{};
        // With weights of 0.75 and 0.25 the matrix is 0.75 of the first bone's plus 0.25 of the
        // second's.
        Mat4 matrix = skinMatrices[skin.joints[0]] * skin.weights[0];
        for (int k = 1; k < 4; ++k) {
            if (skin.weights[k] > 0) matrix += skinMatrices[skin.joints[k]] * skin.weights[k];
        }
        vertices[i] = {TransformPoint(matrix, vertices[i].position),
                       Vec3{matrix * Vec4{vertices[i].normal, 0}}};
    }
}

}  // namespace mibbo
