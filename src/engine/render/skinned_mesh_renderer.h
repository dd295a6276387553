#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace mibbo {

/// A mesh bent by bones and blend shapes. The bending is done on the CPU, and only when it is seen.
///
/// Bones are objects with the names that the mesh lists. Unless told otherwise, it looks for them
/// under the nearest object, from its own upward, that holds them all.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// Follows the bones of the same names under `skeleton`, as clothes do. Bones that it lacks
    /// stay as they were; returns whether there were none such.
    bool BindTo(SceneObject& skeleton);
    /// One for each of the mesh's bone names.
    const std::vector<Ref<SceneObject>>& Bones() const;
    void SetBones(std::vector<Ref<SceneObject>> newBones);

    int BlendShapeCount() const;
    /// -1 for an unknown name.
    int BlendShapeIndex(std::string_view name) const;
    /// Weights run from 0 to 100, and may overshoot. An index out of range is ignored.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The vertices as they stand now, in the world.
    std::vector<PosedVertex> PosedVertices() const;

    void Check() const override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    void ForgetMesh() override;

private:
    std::vector<Mat4> SkinMatrices() const;
    Bounds BoundsUnder(const std::vector<Mat4>& skinMatrices) const;
    void Pose(const std::vector<Mat4>& skinMatrices, std::vector<PosedVertex>& vertices) const;

    std::map<std::string, float> blendShapes;  ///< Weights by name; the rest are 0.
    mutable std::vector<Ref<SceneObject>> bones;
    mutable std::vector<Bounds> boneReach;  ///< For each bone, round the vertices that it moves.
    std::vector<PosedVertex> posed;
};

}  // namespace mibbo
