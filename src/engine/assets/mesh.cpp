#include "engine/assets/mesh.h"

#include <algorithm>

namespace mibbo {

int Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::Complete() {
    bounds = {};
    for (const Vec3& position : positions) bounds.Include(position);
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    for (SubMesh& part : subMeshes) {
        part.boxes.clear();
        for (std::uint32_t first = 0; first < part.indexCount; first += 3 * kTrianglesPerBox) {
            Bounds& box = part.boxes.emplace_back();
            const std::uint32_t end = std::min(first + 3 * kTrianglesPerBox, part.indexCount);
            for (std::uint32_t i = first; i < end; ++i)
                box.Include(positions.at(indices.at(part.firstIndex + i)));
        }
    }
    if (!normals.empty()) return;

    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions.at(indices[i]), b = positions.at(indices[i + 1]),
                   c = positions.at(indices[i + 2]);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += glm::cross(b - a, c - a);
    }
    for (Vec3& normal : normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : kUp;
}

}  // namespace mibbo
