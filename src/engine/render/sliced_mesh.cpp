/*
 * Cuts the mesh that an object shows along a plane given in the world, and builds a new object for
 * either half. Slice brings the plane into the object's space and keeps both half meshes;
 * MakeLowerHull and MakeUpperHull then go through MakeHull, which reads the pose, layer and
 * materials from the source at that moment, so the source must still have its renderer.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_slicer.h"
#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {

/// The source's own enabled renderer of a plain mesh, if it has one.
const MeshRenderer* RendererOf(const SceneObject& source) {
    const Component* found = source.FindComponent([](Component& component) {
        // The exact type is compared, so a SkinnedMeshRenderer, though derived from MeshRenderer,
        // is passed over.
        return typeid(component) == typeid(MeshRenderer) && component.IsEnabled();
    });
    return static_cast<const MeshRenderer*>(found);
}

}  // namespace

std::optional<SlicedMesh> SlicedMesh::Slice(const SceneObject& source, Vec3 worldPoint, Vec3 worldNormal) {
    const MeshRenderer* renderer = RendererOf(source);
    if (!renderer || !renderer->GetMesh()) return std::nullopt;
    // A normal goes into the object's space by the transpose of what takes points out of it.
    const Mat3 toWorld{source.WorldMatrix()};
    // For an object scaled by 2 along x, the world normal (1, 1, 0) becomes (2, 1, 0) here.
    const CutPlane local{source.ToLocal(worldPoint), glm::transpose(toWorld) * worldNormal};
    std::optional<MeshHalves> halves = SliceMesh(*renderer->GetMesh(), local);
    if (!halves) return std::nullopt;
    return SlicedMesh(std::move(*halves));
}

SceneObject& SlicedMesh::MakeLowerHull(const SceneObject& source, const Material& crossSection) const {
    return MakeHull(source, halves.lower, "lower", crossSection);
}

SceneObject& SlicedMesh::MakeUpperHull(const SceneObject& source, const Material& crossSection) const {
    return MakeHull(source, halves.upper, "upper", crossSection);
}

SceneObject& SlicedMesh::MakeHull(const SceneObject& source, const MeshHalf& half, const char* side,
                                  const Material& crossSection) const {
    const MeshRenderer* from = RendererOf(source);
    // Thrown before the hull is created, so a failure leaves no half-made object in the scene.
    if (!from) throw std::logic_error(source.Path() + " no longer shows the mesh that was cut");

    SceneObject& hull = SceneObject::Create(fmt::format("{} {}", source.Name(), side), source.Parent());
    // The hull has the source's parent, so the same local pose puts it in the same place.
    hull.SetLocalPose(source.LocalPosition(), source.LocalRotation(), source.LocalScale());
    hull.SetLayer(source.Layer());
    auto& renderer = hull.Add<MeshRenderer>();
    renderer.material = from->material;
    renderer.order = from->order;
    // One entry for each part of the half, in order: a negative number marks the cut face, others
    // the source's part. With {0, 2, -1} and one material in the source's list, the hull gets that
    // material, an empty entry to hold the place, and `crossSection`.
    for (const int cutFrom : half.cutFrom) {
        if (cutFrom < 0) {
            renderer.subMeshMaterials.emplace_back(crossSection);
        } else if (static_cast<std::size_t>(cutFrom) < from->subMeshMaterials.size()) {
            renderer.subMeshMaterials.push_back(from->subMeshMaterials[cutFrom]);
        } else {
            renderer.subMeshMaterials.emplace_back();
        }
    }
    renderer.SetMesh(half.mesh);
    return hull;
}

}  // namespace mibbo
