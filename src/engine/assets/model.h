// A model: a tree of named nodes, some of which carry a mesh.
//
// Node 0 is the root. It has no name, stands for the scene object that shows the model, and may carry a
// mesh itself. Parents come before their children. Bones are plain nodes, and a skinned mesh names the
// ones it needs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/mesh.h"
#include "engine/core/math.h"

namespace mibbo {

struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 position{0};  ///< Relative to the parent, as are the rotation and the scale.
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool active = true;
    std::shared_ptr<const Mesh> mesh;  ///< In the node's own space; may be null.
};

class Model final : public AssetData {
public:
    static constexpr std::string_view kKind = "model";

    static std::shared_ptr<Model> Decode(const AssetFile& file);

    /// Reads binary glTF as the baker writes it. Throws when the bytes are anything else.
    static std::shared_ptr<Model> FromGlb(std::span<const std::uint8_t> bytes);

    /// The node with this whole path, else the first whose path ends in it ("lever", "toaster/lever"),
    /// else -1. The empty path is the root.
    int FindNode(std::string_view pathTail) const;

    /// The mesh of that node, or null.
    std::shared_ptr<const Mesh> FindMesh(std::string_view pathTail) const;

    /// The names from below the root down to `node`, joined by "/".
    std::string PathOf(int node) const;

    /// From the node's space to the model's, at rest.
    Mat4 NodeToModel(int node) const;

    std::vector<ModelNode> nodes;
};

}  // namespace mibbo
