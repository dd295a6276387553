/*
 * Builds a Model from binary glTF and answers questions about its node tree. FromGlb walks the
 * nodes in file order, links children to parents and calls ReadMesh for the nodes that have a
 * mesh. ReadMesh works in a fixed order, bones, vertices, blend shapes, triangles, because later
 * lists are checked against the lengths of earlier ones. The lookups climb the parent links, and
 * rely on a parent's index being lower than its child's.
 */
#include "engine/assets/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace mibbo {
namespace {

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error("damaged model: " + otherwise);
}

// Copies a whole buffer view as a list of Item, which must be a plain type whose layout matches
// the file's bytes. For a 12-byte Vec3, a view of 36 bytes gives 3 items and one of 40 is refused,
// as is an empty one.
template <class Item>
std::vector<Item> ReadView(const tinygltf::Model& file, int viewIndex) {
    const tinygltf::BufferView& view = file.bufferViews.at(viewIndex);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    // The offset is tested first, so that the subtraction cannot wrap; adding offset and length
    // instead could overflow.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                view.byteLength > 0 && view.byteLength % sizeof(Item) == 0,
            "a list does not fit its buffer");
    std::vector<Item> items(view.byteLength / sizeof(Item));
    // Copied rather than cast in place, since the view may start at an address that is not aligned
    // for Item.
    std::memcpy(static_cast<void*>(items.data()), data.data() + view.byteOffset, view.byteLength);
    return items;
}

/// The baker gives every accessor a tightly packed view of its own.
template <class Item>
std::vector<Item> ReadAccessor(const tinygltf::Model& file, int accessor) {
    // The view's length alone therefore tells how many items there are.
    return ReadView<Item>(file, file.accessors.at(accessor).bufferView);
}

bool AllBelow(const auto& indices, std::size_t limit) {
    return std::ranges::all_of(indices, [limit](std::size_t index) { return index < limit; });
}

// Takes the vertex lists of one primitive; an attribute that it lacks leaves its list empty. The
// bone names must be in the mesh already, as the joints are checked against them.
void ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
    const auto read = [&]<class Item>(const char* name, std::vector<Item>& list) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return;
        list = ReadAccessor<Item>(file, found->second);
        Require(list.size() == mesh.positions.size(), "the vertex lists differ in length");
    };
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    // Has to be read first: the other lists are measured against it.
    read("POSITION", mesh.positions);
    read("NORMAL", mesh.normals);
    read("COLOR_0", mesh.colors);
    read("_FINISH", mesh.finishes);
    read("TEXCOORD_0", mesh.uvs);
    read("JOINTS_0", joints);
    read("WEIGHTS_0", weights);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Require(AllBelow(joints[i], mesh.boneNames.size()), "a vertex follows a bone that is not there");
        // Joints without as many weights make at() throw.
        mesh.skins.push_back({joints[i], weights.at(i)});
    }
}

void ReadBlendShapes(const tinygltf::Model& file, const tinygltf::Mesh& source, Mesh& mesh) {
    // ReadVertices has already fetched this primitive with at(0), so it exists.
    for (const auto& target : source.primitives[0].targets) {
        const auto& positions = file.accessors.at(target.at("POSITION")).sparse;
        const auto& normals = file.accessors.at(target.at("NORMAL")).sparse;
        Require(positions.isSparse && normals.isSparse && source.extras.Has("targetNames") &&
                    source.extras.Get("targetNames").IsArray(),
                "a blend shape is not sparse and named");
        // One shape is added per pass, so the number of shapes so far is the index of this
        // target's name.
        BlendShape shape{source.extras.Get("targetNames")
                             .Get(static_cast<int>(mesh.blendShapes.size()))
                             .Get<std::string>(),
                         ReadView<std::uint32_t>(file, positions.indices.bufferView),
                         ReadView<Vec3>(file, positions.values.bufferView),
                         ReadView<Vec3>(file, normals.values.bufferView)};
        Require(AllBelow(shape.vertices, mesh.positions.size()) &&
                    shape.positionOffsets.size() == shape.vertices.size() &&
                    shape.normalOffsets.size() == shape.vertices.size(),
                "a blend shape does not fit its mesh");
        mesh.blendShapes.push_back(std::move(shape));
    }
}

std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Node& node) {
    auto mesh = std::make_shared<Mesh>();
    if (node.skin >= 0) {
        const tinygltf::Skin& skin = file.skins.at(node.skin);
        for (const int joint : skin.joints) mesh->boneNames.push_back(file.nodes.at(joint).name);
        mesh->inverseBindMatrices = ReadAccessor<Mat4>(file, skin.inverseBindMatrices);
        Require(mesh->inverseBindMatrices.size() == mesh->boneNames.size(), "a bone has no rest pose");
    }
    const tinygltf::Mesh& source = file.meshes.at(node.mesh);
    // The first primitive's vertices serve the whole mesh. The others add only indices and a
    // material.
    ReadVertices(file, source.primitives.at(0), *mesh);
    ReadBlendShapes(file, source, *mesh);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto indices = ReadAccessor<std::uint32_t>(file, primitive.indices);
        Require(indices.size() % 3 == 0 && AllBelow(indices, mesh->positions.size()),
                "a triangle lacks a vertex");
        const tinygltf::Material& material = file.materials.at(primitive.material);
        // Must come before the insert below, as the number of indices so far is where this run
        // starts. Primitives of 300 and 60 indices give the runs {0, 300} and {300, 60}.
        mesh->subMeshes.push_back({static_cast<std::uint32_t>(mesh->indices.size()),
                                   static_cast<std::uint32_t>(indices.size()), material.name,
                                   material.alphaMode == "BLEND"});
        mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    }
    // Needs the full lists: it boxes the triangles of each sub-mesh and works out normals if the
    // file had none.
    mesh->Complete();
    return mesh;
}

}  // namespace

std::shared_ptr<Model> Model::FromGlb(std::span<const std::uint8_t> bytes) {
    tinygltf::Model file;
    std::string error, warning;
    const bool loaded = tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, bytes.data(),
                                                                  static_cast<unsigned>(bytes.size()));
    Require(loaded && !file.nodes.empty(), error);

    auto model = std::make_shared<Model>();
    // Sized at once, because a node writes its index into children whose turn is still to come.
    model->nodes.resize(file.nodes.size());
    for (std::size_t i = 0; i < file.nodes.size(); ++i) {
        const tinygltf::Node& source = file.nodes[i];
        ModelNode& node = model->nodes[i];
        // Earlier nodes have set the parents of their children by now. A later node still without
        // one is either a second root or listed ahead of its parent.
        Require(i == 0 || node.parent >= 0, "a node comes before its parent");
        const std::vector<double>&position = source.translation, &rotation = source.rotation,
              &scale = source.scale;
        node.name = source.name;
        if (position.size() == 3) node.position = Vec3(position[0], position[1], position[2]);
        // glTF stores x, y, z, w, but the constructor takes w first.
        if (rotation.size() == 4)
            node.rotation = glm::dquat(rotation[3], rotation[0], rotation[1], rotation[2]);
        if (scale.size() == 3) node.scale = Vec3(scale[0], scale[1], scale[2]);
        // The presence of the key counts, not its value.
        node.active = !source.extras.Has("hidden");
        if (source.mesh >= 0) node.mesh = ReadMesh(file, source);
        for (const int child : source.children) {
            // This keeps indices rising from parent to child, so node 0 stays the root and the
            // climbs in PathOf and NodeToModel come to an end.
            Require(child > static_cast<int>(i), "a node comes before its parent");
            model->nodes.at(child).parent = static_cast<int>(i);
        }
    }
    return model;
}

std::shared_ptr<Model> Model::Decode(const AssetFile& file) {
    return FromGlb(file.Bytes());
}

// A whole match returns at once, while a partial one is only remembered: for "toaster/lever", a
// later node with exactly that path beats an earlier "kitchen/toaster/lever".
int Model::FindNode(std::string_view pathTail) const {
    int firstWithTail = -1;
    for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
        // A cheap test that spares building most paths. The root's empty name passes it, but its
        // empty path equals only an empty tail.
        if (!pathTail.ends_with(nodes[node].name)) continue;
        const std::string path = PathOf(node);
        if (path == pathTail) return node;
        // The "/" in front keeps "lever" from matching "big_lever".
        if (firstWithTail < 0 && path.ends_with("/" + std::string(pathTail))) firstWithTail = node;
    }
    return firstWithTail;
}

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view pathTail) const {
    const int node = FindNode(pathTail);
    return node < 0 ? nullptr : nodes[node].mesh;
}

std::string Model::PathOf(int node) const {
    const ModelNode& last = nodes.at(node);
    // Stopping at children of the root as well as at the root itself keeps a leading "/" out of
    // the path.
    return last.parent <= 0 ? last.name : PathOf(last.parent) + "/" + last.name;
}

Mat4 Model::NodeToModel(int node) const {
    const ModelNode& last = nodes.at(node);
    const Mat4 toParent = ComposeTransform(last.position, last.rotation, last.scale);
    // The parent's matrix stands on the left, so a point goes through the node's own transform
    // first. The root's transform is included.
    return last.parent < 0 ? toParent : NodeToModel(last.parent) * toParent;
}

}  // namespace mibbo
