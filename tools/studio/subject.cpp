/*
 * Builds models and baked scenes as objects in the current scene, then poses and measures them.
 * Scenery is stripped of components from outside the engine before it is built, so their code
 * never starts. The measuring functions read the objects as they stand at the call, so a change of
 * pose or blend shape calls for measuring again.
 */
#include "studio/subject.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object_builder.h"

namespace mibbo::studio {
namespace {

/// The engine's types are those directly in its namespace, whose mangled names say so.
bool IsEngineComponent(const std::string& typeName) {
    // A name alone doesn't tell the namespace, so a sample is made and its real type asked.
    // `Camera` must give `N5mibbo6CameraE`; a class in a nested namespace has a further part and
    // fails. Names that are unknown or can't be made count as not the engine's.
    const TypeInfo* type = Types::Find(typeName);
    if (!type || !type->makeComponent) return false;
    const std::unique_ptr<Component> sample = type->makeComponent();
    const Component& component = *sample;
    return typeid(component).name() == fmt::format("N5mibbo{}{}E", typeName.size(), typeName);
}

void StripBehaviours(Json& object) {
    if (Json* components = object.Find("components")) {
        std::erase_if(components->Items(),
                      [](const Json& component) { return !IsEngineComponent(component["type"].AsString()); });
    }
    if (Json* children = object.Find("children")) {
        for (Json& child : children->Items()) StripBehaviours(child);
    }
}

/// Calls bound to the stripped behaviours no longer resolve, which is no mistake.
class LenientReader final : public FieldReader {
    void Refuse(const DataError&) override {}
};

// A vertex belongs to the part whose bones carry more than half its weight: 0.4 and 0.3 on bones
// inside make 0.7, which is enough, while exactly 0.5 is not. A mesh with blend shapes but no skin
// has no bones to go by.
bool HangsFrom(const SkinnedMeshRenderer& renderer, std::size_t vertex, const SceneObject& part) {
    if (!renderer.GetMesh()->IsSkinned()) return false;
    const VertexSkin& skin = renderer.GetMesh()->skins[vertex];
    float share = 0;
    for (int k = 0; k < 4; ++k) {
        const Ref<SceneObject>& bone = renderer.Bones()[skin.joints[k]];
        if (bone && bone->IsWithin(part)) share += skin.weights[k];
    }
    return share > 0.5f;
}

}  // namespace

// Nodes must list parents before children, since a parent is looked up among the objects made so
// far. The first node is taken as the root and bears the model's name instead of its own. A model
// without nodes throws at the end.
SceneObject& PlaceModel(const Asset<Model>& model) {
    std::vector<SceneObject*> objects;
    for (const ModelNode& node : model->nodes) {
        SceneObject& object = node.parent < 0 ? SceneObject::Create(std::string(model->Name()))
                                              : SceneObject::Create(node.name, objects[node.parent]);
        object.SetLocalPose(node.position, node.rotation, node.scale);
        object.SetActive(node.active);
        objects.push_back(&object);
        if (!node.mesh) continue;
        // Blend shapes need the skinned renderer even where there are no bones.
        const bool bends = node.mesh->IsSkinned() || !node.mesh->blendShapes.empty();
        (bends ? object.Add<SkinnedMeshRenderer>() : object.Add<MeshRenderer>()).SetMesh(node.mesh);
    }
    return *objects.at(0);
}

SceneObject& PlaceScenery(const Json& baked) {
    // Stripping edits the tree in place, so it works on a copy and leaves the loaded asset whole
    // for its other users.
    Json scenery = baked;
    StripBehaviours(scenery);
    LenientReader reader;
    return ObjectBuilder::Place(ObjectBuilder::Build(scenery, reader), nullptr);
}

bool SetBlendShape(SceneObject& subject, std::string_view name, float weight) {
    bool found = false;
    // Inactive meshes are included, so a part that is shown later already has the shape.
    for (const auto& renderer : subject.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const int index = renderer->BlendShapeIndex(name);
        renderer->SetBlendShapeWeight(index, weight);
        found = found || index >= 0;
    }
    return found;
}

float FrontYaw(const SceneObject& subject) {
    const Ref<SceneObject> hips = subject.FindDescendant("hips");
    // Hips that face +Z have their back to a camera looking along +Z, so the view goes half round.
    // Without hips the subject counts as facing -Z and needs no turn.
    return hips && hips->Forward().z > 0 ? 180 : 0;
}

std::vector<Vec3> ShownPoints(const SceneObject& subject, const SceneObject* part) {
    View seesAll;
    // Sends every point to zero, w included, so a test of x against -w and w holds everywhere and
    // culls nothing.
    seesAll.worldToClip = Mat4{0};
    DrawList flatThings;
    flatThings.Reset(seesAll);

    std::vector<Vec3> points;
    for (const Ref<Drawable>& drawable : subject.GetAllInChildren<Drawable>()) {
        if (!drawable->IsRunning()) continue;
        const bool inPart = !part || drawable->Object().IsWithin(*part);
        // Tested before MeshRenderer, which a skinned renderer also is. It is also looked at when
        // its object lies outside the part, since its bones may lie inside; each vertex is then
        // judged alone.
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(drawable.Get())) {
            const std::vector<PosedVertex> posed = skinned->PosedVertices();
            for (std::size_t i = 0; i < posed.size(); ++i) {
                if (inPart || HangsFrom(*skinned, i, *part)) points.push_back(posed[i].position);
            }
        } else if (!inPart) {
            continue;
        } else if (const auto* rigid = dynamic_cast<const MeshRenderer*>(drawable.Get())) {
            if (!rigid->GetMesh()) continue;
            // These positions are in the mesh's own space and need the object's transform, while
            // the posed vertices above are used as they come.
            for (const Vec3& position : rigid->GetMesh()->positions) {
                points.push_back(rigid->Object().ToWorld(position));
            }
        } else if (!drawable->ShowsIn(View{})) {
            drawable->Submit(flatThings);
        }
    }
    for (const FlatVertex& vertex : flatThings.Vertices()) points.push_back(vertex.position);
    return points;
}

int TriangleCount(const SceneObject& subject) {
    std::size_t count = 0;
    // Skinned renderers are counted too, being MeshRenderers.
    for (const Ref<MeshRenderer>& renderer : subject.GetAllInChildren<MeshRenderer>()) {
        if (renderer->GetMesh()) count += renderer->GetMesh()->TriangleCount();
    }
    return static_cast<int>(count);
}

}  // namespace mibbo::studio
