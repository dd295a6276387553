#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/model.h"
#include "engine/render/renderer.h"

namespace mibbo {

/// Shows a mesh, lit as clay. Faded, it shows only its outer surface, never the lumps inside.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// The one that was set, or else that of `node` in `model`. May be null.
    const std::shared_ptr<const Mesh>& GetMesh() const;
    /// Shows a mesh made at run time, or nothing. It must not change afterwards: set another.
    void SetMesh(std::shared_ptr<const Mesh> newMesh);
    const Asset<Model>& GetModel() const { return model; }
    /// Shows the same node of another model, as a close form in place of a far one.
    void SetModel(Asset<Model> shown);

    /// What draws this sub-mesh: its own entry of `subMeshMaterials`, or else `material`.
    const Material& MaterialOf(std::size_t subMesh) const;

    void Check() const override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// By sub-mesh index. Where one is given, it draws that sub-mesh in place of `material` and its picture
    /// alone is shown there: a cut face shows its cross-section while the rest keeps the object's look.
    std::vector<std::optional<Material>> subMeshMaterials;

protected:
    /// Lets go of what was kept of the mesh shown before, as either setter changes it.
    virtual void ForgetMesh();
    /// `worldBox` holds the mesh as it is drawn.
    void SubmitMesh(DrawList& list, const Mat4& meshToWorld, std::span<const PosedVertex> posed,
                    const Bounds& worldBox);

private:
    /// A field only so that a clone shares it.
    struct MadeMesh {
        static MadeMesh FromJson(const Json& data) {
            data.Refuse("only code can make a mesh: give a 'model'");
        }
        Json ToJson() const { return mesh != nullptr; }

        std::shared_ptr<const Mesh> mesh;
    };

    const Picture* PictureOf(std::size_t subMesh);

    Asset<Model> model;
    std::string node;
    MadeMesh made;
    mutable std::shared_ptr<const Mesh> mesh;
    std::vector<Asset<Picture>> subMeshPictures;
};

}  // namespace mibbo
