/*
 * Turns a mesh and its materials into draws, choosing a queue, a pass and a picture for each
 * sub-mesh. `Submit` resolves the mesh and drops it when out of view, then `SubmitMesh` opens the
 * batches and fills them. `SubmitMesh` and `PictureOf` read the cached `mesh` directly, so
 * `GetMesh` must have returned one first.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

MIBBO_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields("model", &MeshRenderer::model);
    fields("node", &MeshRenderer::node);
    fields("made", &MeshRenderer::made);
    fields("subMeshMaterials", &MeshRenderer::subMeshMaterials);
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() const {
    // A mesh once found is kept until a setter replaces it, while a null result is looked up again
    // at the next call.
    if (!mesh) mesh = model ? model->FindMesh(node) : made.mesh;
    return mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    mesh = made.mesh = std::move(newMesh);
    model = {};
    ForgetMesh();
}

void MeshRenderer::SetModel(Asset<Model> shown) {
    model = std::move(shown);
    // Clearing the cache makes the next `GetMesh` search the new model, under the same `node`.
    mesh = made.mesh = nullptr;
    ForgetMesh();
}

void MeshRenderer::ForgetMesh() {
    // These are indexed by the old mesh's sub-meshes, so they must go with it.
    subMeshPictures.clear();
}

const Material& MeshRenderer::MaterialOf(std::size_t subMesh) const {
    return subMesh < subMeshMaterials.size() && subMeshMaterials[subMesh] ? *subMeshMaterials[subMesh]
                                                                          : material;
}

void MeshRenderer::Check() const {
    if (model && !GetMesh()) throw DataError(fmt::format("{} has no mesh at '{}'", model->key, node));
}

Bounds MeshRenderer::WorldBounds() const {
    return GetMesh() ? mesh->bounds.Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    const Mat4 toWorld = Object().WorldMatrix();
    if (!GetMesh() || !list.GetView().Sees(mesh->bounds, toWorld)) return;
    SubmitMesh(list, toWorld, {}, mesh->bounds.Transformed(toWorld));
}

void MeshRenderer::SubmitMesh(DrawList& list, const Mat4& meshToWorld, std::span<const PosedVertex> posed,
                              const Bounds& worldBox) {
    using Pass = MeshDraw::Pass;
    const float opacity = material.Shown().a;
    // At zero opacity a depth-only mesh still goes on, since it has to hide things without being
    // seen.
    if (opacity <= 0 && !material.depthOnly) return;

    const auto add = [&](bool translucent, Pass pass) {
        for (std::size_t i = 0; i < mesh->subMeshes.size(); ++i) {
            if (mesh->subMeshes[i].translucent != translucent) continue;
            list.Add(MeshDraw{&mesh, i, posed, meshToWorld, &MaterialOf(i), PictureOf(i), pass});
        }
    };
    if (material.depthOnly) {
        list.Begin(QueueOr(kSolidQueue - 1), order, worldBox);
        add(false, Pass::DepthOnly);
        add(true, Pass::DepthOnly);
        return;
    }
    if (opacity < 1 || material.blend == Blend::Additive) {
        // The larger of the two lifts an unset queue of -1 to the transparent one but keeps a
        // higher choice.
        list.Begin(std::max(material.queue, kTransparentQueue), order, worldBox);
        // Laying down depth first leaves only the nearest surface to blend. Additive blending
        // skips this, so its inner layers add up too.
        if (material.blend == Blend::Alpha) add(false, Pass::DepthOnly);
        add(false, Pass::Blended);
    } else {
        list.Begin(QueueOr(kSolidQueue), order, worldBox);
        // A picture may have holes, which only a mesh in a transparent queue shows.
        add(false, material.queue >= kTransparentQueue && material.picture ? Pass::Blended : Pass::Solid);
    }
    // Translucent parts get a batch of their own after the opaque ones, so that they blend over
    // them.
    if (std::ranges::any_of(mesh->subMeshes, &SubMesh::translucent)) {
        list.Begin(std::max(material.queue, kTransparentQueue), order, worldBox);
        add(true, Pass::Blended);
    }
}

const Picture* MeshRenderer::PictureOf(std::size_t subMesh) {
    const auto hasPicture = [](const SubMesh& part) { return !part.picture.empty(); };
    const SubMesh& part = mesh->subMeshes[subMesh];
    // Comparing addresses tells a sub-mesh's own entry from the fallback, as `MaterialOf` returns
    // a reference to `material` itself.
    if (const Material& own = MaterialOf(subMesh); &own != &material) {
        if (own.picture) return own.picture.Get();
    } else if (material.picture) {
        // If only the first of two sub-meshes has a picture, the material's replaces that one and
        // the second stays plain. If neither has, both take it.
        const bool applies = hasPicture(part) || std::ranges::none_of(mesh->subMeshes, hasPicture);
        return applies ? material.picture.Get() : nullptr;
    }
    if (!hasPicture(part)) return nullptr;
    if (subMeshPictures.empty()) {
        for (const SubMesh& each : mesh->subMeshes) {
            // An empty asset holds the place of a sub-mesh without a picture, so that indices
            // match.
            subMeshPictures.push_back(hasPicture(each) ? Assets::Load<Picture>(each.picture)
                                                       : Asset<Picture>{});
        }
    }
    return subMeshPictures[subMesh].Get();
}

}  // namespace mibbo
