#include "engine/assets/mesh.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace mibbo {
namespace {

/// Of the triangles of `run`, which holds indices into `positions`. A face of no area shows nothing,
/// whichever way it is wound. Each face is worked out twice, for the axis and then for the spread, rather
/// than kept: a run is a few dozen triangles, and a mesh's loading then allocates nothing for its cones.
FacingCone ConeOfFaces(std::span<const Vec3> positions, std::span<const std::uint32_t> run) {
    const auto eachFace = [&](auto&& use) {
        for (std::size_t i = 0; i + 2 < run.size(); i += 3) {
            const Vec3 a = positions[run[i]], b = positions[run[i + 1]], c = positions[run[i + 2]];
            const Vec3 face = glm::cross(b - a, c - a);
            const float area = glm::length(face);
            if (area > 0) use(face / area);
        }
    };
    Vec3 sum{0};
    eachFace([&](const Vec3& face) { sum += face; });
    FacingCone cone;
    if (!(glm::length(sum) > 0)) return cone;
    cone.axis = glm::normalize(sum);
    float leastCos = 1;
    eachFace([&](const Vec3& face) { leastCos = std::min(leastCos, glm::dot(face, cone.axis)); });
    if (leastCos > 0) cone.sinSpread = std::sqrt(1 - leastCos * leastCos);
    return cone;
}

}  // namespace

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
        part.cones.clear();
        for (std::uint32_t first = 0; first < part.indexCount; first += 3 * kTrianglesPerBox) {
            Bounds& box = part.boxes.emplace_back();
            const std::uint32_t end = std::min(first + 3 * kTrianglesPerBox, part.indexCount);
            for (std::uint32_t i = first; i < end; ++i)
                box.Include(positions.at(indices.at(part.firstIndex + i)));
            part.cones.push_back(
                ConeOfFaces(positions, std::span(indices).subspan(part.firstIndex + first, end - first)));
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
