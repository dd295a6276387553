// Triangles as the CPU holds them: read from a model, or put together at run time.
//
// Every per-vertex list is either empty or as long as `positions`. A triangle (a, b, c) faces the way
// cross(b - a, c - a) points, so its front is seen clockwise. A mesh knows nothing of the GPU.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mibbo {

/// The way to the sun (unit length) from which shadows are baked; drawing lights from the same side.
inline constexpr Vec3 kToSun{-0.3713907f, 0.7427814f, -0.5570860f};

/// Red, green, blue (as written in a hex colour) and alpha.
using VertexColor = std::array<std::uint8_t, 4>;

/// How a vertex takes light; 255 stands for 1.
struct VertexFinish {
    std::uint8_t gloss = 0;       ///< Strength of the highlight.
    std::uint8_t glow = 0;        ///< 255 shows the plain colour, whatever the light.
    std::uint8_t openness = 255;  ///< Baked occlusion: 0 deep in a crease, 255 in the open.
    std::uint8_t sunlight = 255;  ///< Baked shadow: 0 where something hides the sun.
};

/// The bones that move a vertex, as indices into `Mesh::boneNames`, with weights that add up to 1.
struct VertexSkin {
    std::array<std::uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles of a sub-mesh are boxed this many at a time, in their order. A software rasteriser takes
/// every triangle that it is handed through its one-threaded set-up, even one wholly out of view, so a
/// view leaves out the boxes that it cannot see. Fewer to a box would find more such triangles, but
/// test more boxes and split the drawing into more calls.
inline constexpr std::uint32_t kTrianglesPerBox = 32;

/// Round the faces of a run of triangles, as they are wound: every face turns at most the spread away
/// from the axis. A spread of more than a right angle makes `sinSpread` more than 1.
struct FacingCone {
    Vec3 axis{0};  ///< Of length 1.
    float sinSpread = 2;
};

/// A run of `Mesh::indices` that is drawn in one go.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::string picture;       ///< Key of the picture that multiplies the vertex colour; may be empty.
    bool translucent = false;  ///< Needs blending. Such runs come after the opaque ones.
    /// Round each `kTrianglesPerBox` of its triangles in turn, at rest. Empty: it is drawn whole.
    std::vector<Bounds> boxes;
    /// One for each of `boxes`, at rest: a view that sees only the backs of a box's triangles leaves it out.
    std::vector<FacingCone> cones;
};

/// What a blend shape adds at full weight, for only the vertices that it moves.
struct BlendShape {
    std::string name;
    std::vector<std::uint32_t> vertices;
    std::vector<Vec3> positionOffsets;  ///< One for each of `vertices`.
    std::vector<Vec3> normalOffsets;    ///< One for each of `vertices`.
};

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<VertexColor> colors;     ///< Empty: white.
    std::vector<VertexFinish> finishes;  ///< Empty: the default finish.
    std::vector<Vec2> uvs;               ///< (0, 0) is the picture's bottom left, (1, 1) its top right.
    std::vector<VertexSkin> skins;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    std::vector<std::string> boneNames;
    std::vector<Mat4> inverseBindMatrices;  ///< For each bone: from the mesh's space to the bone's, at rest.
    Bounds bounds;                          ///< Of `positions`, at rest.

    bool IsSkinned() const { return !skins.empty(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// The index of the blend shape called `name`, or -1.
    int FindBlendShape(std::string_view name) const;

    /// Finishes a mesh made at run time: sets the bounds and the sub-meshes' boxes, and supplies smooth
    /// normals and a single sub-mesh where there are none.
    void Complete();
};

}  // namespace mibbo
