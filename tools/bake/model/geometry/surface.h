// Triangles while they are being worked on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::bake::shapes {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    Vec2 uv{0};
    Vec2 light{1};  ///< Openness and sunlight.
    int coat = -1;  ///< The last paint that covers it; -1 for the lump's own colour.
};

/// The point a fraction `t` of the way along an edge.
Vertex Between(const Vertex& a, const Vertex& b, float t);

struct Surface {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(Vec3 position, Vec3 normal);
    /// Winds the triangle to agree with its vertices' normals. One without area is left out.
    void AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const Surface& other);
    Bounds Extent() const;

    /// A matrix that reflects leaves the triangles facing outwards.
    void Transform(const Mat4& matrix);
    /// Joins vertices that differ in nothing that shows.
    void Weld();
    void DropUnusedVertices();
    /// Removes triangles for as long as the surface stays within `error` of where it was.
    void Simplify(float error);

    /// Splits edges for as long as `split` returns a vertex for their middle. Each edge is judged by
    /// its ends alone, so neighbours agree and no cracks open.
    void Refine(const std::function<std::optional<Vertex>(const Vertex&, const Vertex&)>& split);

    /// Cuts the triangles along the line where `distance` is zero, and gives `coat` to the inside.
    void Slice(const std::function<float(Vec3)>& distance, int coat);
};

}  // namespace mibbo::bake::shapes
