/*
 * Packs a list of nodes, with their meshes and skins, into one binary glTF string. All numbers go
 * into a single buffer; views mark stretches of it, accessors give them a type, and everything
 * refers to everything else by its index in a list of the file. Nodes are written in the order
 * they are given, so a node's index is the same in both lists. Parent links and skin joints depend
 * on that.
 */
#include "bake/model/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace mibbo::bake::shapes {
namespace {

using tinygltf::Value;

class GlbWriter final {
public:
    // Keeps a reference, so the nodes must outlive the writer.
    explicit GlbWriter(const std::vector<ModelNode>& nodes) : nodes(nodes) {}

    std::string Write() {
        file.asset.version = "2.0";
        file.buffers.emplace_back();
        // Node 0 is the scene's one root; the other nodes are reached through their parents'
        // children.
        file.scenes.emplace_back().nodes = {0};
        for (const ModelNode& node : nodes) AddNode(node);
        // glTF does not allow a buffer of zero bytes, so a model without meshes is written with
        // none.
        if (file.buffers[0].data.empty()) file.buffers.clear();
        std::ostringstream bytes;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true);
        return std::move(bytes).str();
    }

private:
    template <class Item>
    static int Append(std::vector<Item>& list, Item item) {
        list.push_back(std::move(item));
        return static_cast<int>(list.size()) - 1;
    }

    void AddNode(const ModelNode& node) {
        tinygltf::Node written;
        written.name = node.name;
        written.translation = {node.position.x, node.position.y, node.position.z};
        written.rotation = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
        written.scale = {node.scale.x, node.scale.y, node.scale.z};
        // Core glTF nodes have no visibility flag, so this travels in the free-form extras.
        if (!node.active) written.extras = Value(Value::Object{{"hidden", Value(true)}});
        if (node.mesh) written.mesh = AddMesh(*node.mesh);
        if (node.mesh && node.mesh->IsSkinned()) written.skin = AddSkin(*node.mesh);
        const int index = Append(file.nodes, written);
        // The parent is looked up among the nodes already written, so it has to come before its
        // children. A negative parent means there is none.
        if (node.parent >= 0) file.nodes[node.parent].children.push_back(index);
    }

    /// The primitives share their vertices, and differ in indices and material only.
    int AddMesh(const Mesh& mesh) {
        std::vector<std::array<std::uint8_t, 4>> joints;
        std::vector<Vec4> weights;
        for (const VertexSkin& skin : mesh.skins) {
            joints.push_back(skin.joints);
            weights.push_back(skin.weights);
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // Attributes without values are left out altogether. The normalized flag makes a byte of
        // 255 read as 1; joints go without it because they are indices.
        const auto add = [&](const char* name, const auto& values, int type, int component,
                             bool normalized = false) {
            if (values.empty()) return;
            primitive.attributes[name] = AddAccessor(std::span(values), type, component);
            file.accessors.back().normalized = normalized;
        };
        add("POSITION", mesh.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        // glTF requires the limits for positions. They go to the accessor added last, so this must
        // directly follow POSITION, and the mesh must have positions.
        file.accessors.back().minValues = {mesh.bounds.min.x, mesh.bounds.min.y, mesh.bounds.min.z};
        file.accessors.back().maxValues = {mesh.bounds.max.x, mesh.bounds.max.y, mesh.bounds.max.z};
        add("NORMAL", mesh.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        add("COLOR_0", mesh.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
        add("_FINISH", mesh.finishes, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
        add("TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT);
        add("JOINTS_0", joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        add("WEIGHTS_0", weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT);

        Value::Array shapeNames;
        for (const BlendShape& shape : mesh.blendShapes) {
            // Both sets of offsets share this list of vertex numbers, so each needs one entry per
            // number. glTF wants the numbers strictly increasing; they are written as they come.
            const int vertices = AddView(std::span(shape.vertices));
            primitive.targets.push_back({{"POSITION", AddOffsets(mesh, vertices, shape.positionOffsets)},
                                         {"NORMAL", AddOffsets(mesh, vertices, shape.normalOffsets)}});
            shapeNames.emplace_back(shape.name);
        }
        tinygltf::Mesh written;
        if (!shapeNames.empty()) written.extras = Value(Value::Object{{"targetNames", Value(shapeNames)}});
        // Each run copies the primitive, so its attributes and targets have to be complete by now.
        for (const SubMesh& run : mesh.subMeshes) {
            tinygltf::Material material;
            material.name = run.picture;
            material.alphaMode = run.translucent ? "BLEND" : "OPAQUE";
            primitive.material = Append(file.materials, material);
            primitive.indices = AddAccessor(std::span(mesh.indices).subspan(run.firstIndex, run.indexCount),
                                            TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
            written.primitives.push_back(primitive);
        }
        return Append(file.meshes, written);
    }

    /// Only the joints' names are read back, so the first node of a name will do.
    int AddSkin(const Mesh& mesh) {
        tinygltf::Skin skin;
        skin.inverseBindMatrices = AddAccessor(std::span(mesh.inverseBindMatrices), TINYGLTF_TYPE_MAT4,
                                               TINYGLTF_COMPONENT_TYPE_FLOAT);
        for (const std::string& name : mesh.boneNames) {
            // The position in the input serves as the node's index in the file, even if that node
            // is yet to be written. Each bone needs a node of its name, since a miss would give an
            // index past the end.
            skin.joints.push_back(
                static_cast<int>(std::ranges::find(nodes, name, &ModelNode::name) - nodes.begin()));
        }
        return Append(file.skins, skin);
    }

    // The accessor has no view of its own, so it reads as zeros except at the listed vertices. For
    // 1000 vertices of which 20 move, its count is 1000 and only 20 offsets are stored.
    int AddOffsets(const Mesh& mesh, int verticesView, const std::vector<Vec3>& offsets) {
        tinygltf::Accessor accessor;
        accessor.type = TINYGLTF_TYPE_VEC3;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.count = mesh.positions.size();
        accessor.sparse = {};
        accessor.sparse.isSparse = true;
        accessor.sparse.count = static_cast<int>(offsets.size());
        accessor.sparse.indices.bufferView = verticesView;
        accessor.sparse.indices.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        accessor.sparse.values.bufferView = AddView(std::span(offsets));
        return Append(file.accessors, accessor);
    }

    // The type and component must describe Item, as nothing here compares them: a Vec3 goes with
    // VEC3 and FLOAT.
    template <class Item>
    int AddAccessor(std::span<const Item> values, int type, int component) {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(values);
        accessor.type = type;
        accessor.componentType = component;
        accessor.count = values.size();
        return Append(file.accessors, accessor);
    }

    // Copies the memory as it is, which suits glTF on a little-endian machine. The element types
    // used here take a multiple of four bytes, so each view starts aligned without padding; a
    // smaller element would need some.
    template <class Item>
    int AddView(std::span<const Item> values) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // Has to be read before the bytes are added, while the size is still the view's start.
        view.byteOffset = data.size();
        view.byteLength = values.size_bytes();
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + values.size_bytes());
        return Append(file.bufferViews, view);
    }

    const std::vector<ModelNode>& nodes;
    tinygltf::Model file;
};

}  // namespace

std::string WriteGlb(const std::vector<ModelNode>& nodes) {
    return GlbWriter(nodes).Write();
}

}  // namespace mibbo::bake::shapes
