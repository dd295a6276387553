// What one view draws in one frame.
//
// Drawables hand in groups. Groups are sorted by queue, then order, then distance (solid ones near
// to far, the others far to near), except that a solid one whose box reaches further from its middle
// than half the view's height at its depth, as a room's walls and floor do, goes first within its
// queue and order; within a group things are drawn as they were added. Neighbours with equal `Batch`
// settings share a draw call, whichever drawable they came from.
//
// In a view without a camera, as the overlay, a plain opaque quad over the whole view hides what is drawn
// before it: those groups are left out, and the cameras beneath need not be drawn at all.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace mibbo {

class Camera;
class Picture;
class Texture;
struct Material;
struct Mesh;

inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kSolidQueue = 2000;
inline constexpr int kShadowQueue = 2600;
inline constexpr int kTransparentQueue = 3000;

enum class Blend { Alpha, Additive };
MIBBO_ENUM(Blend, Alpha, Additive);

/// Whether something shows only where a `SpriteMask` covers the view, or only where none does.
enum class Masking { None, Inside, Outside };
MIBBO_ENUM(Masking, None, Inside, Outside);

struct FlatVertex {
    Vec3 position{0};  ///< In the world; in the overlay, in pixels from the bottom left.
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

/// How unlit triangles are drawn. Both of their sides show, and they leave no depth.
struct Batch {
    const Texture* texture = nullptr;  ///< Null is white. Must live until the frame is drawn.
    Blend blend = Blend::Alpha;
    bool depthTest = true;     ///< Hidden behind solid meshes. Means nothing in the overlay.
    std::optional<Rect> clip;  ///< In pixels of the screen or target, from the bottom left.
    bool outsideMask = false;  ///< Turns the innermost `PushMask` inside out, for this batch.
    Masking spriteMasking = Masking::None;
};

struct View {
    const Camera* camera = nullptr;  ///< Null for the overlay, which is drawn after all cameras.
    Mat4 worldToClip{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = true;
    bool hasDepth = false;

    /// For flat drawing: `size` pixels, from the bottom left.
    static View OfPixels(Vec2 size);
    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& box, const Mat4& boxToWorld = Mat4{1}) const;
};

/// A vertex after skinning and blend shapes.
struct PosedVertex {
    Vec3 position{0};
    Vec3 normal{0};
};

/// One sub-mesh, lit as clay. What the pointers lead to must live until the frame is drawn. Only the
/// boxes of triangles that the view may see are drawn, in their order: those in sight, at rest or as
/// posed, and of a one-sided mesh in a camera's view, those not wholly seen from behind.
struct MeshDraw {
    const std::shared_ptr<const Mesh>* mesh = nullptr;
    std::size_t subMesh = 0;
    std::span<const PosedVertex> posed;  ///< Replaces the positions and normals, unless empty.
    Mat4 meshToWorld{1};
    const Material* material = nullptr;
    const Picture* picture = nullptr;
    enum class Pass {
        Solid,
        DepthOnly,
        Blended,  ///< Leaves no depth.
    } pass = Pass::Solid;
};

class DrawList final {
public:
    /// Empties the list, keeping its memory.
    void Reset(const View& newView);
    const View& GetView() const { return view; }

    /// Starts a group. `point` is where it stands in the world, for sorting by distance; it never counts
    /// as spanning the view.
    void Begin(int queue, int order, Vec3 point = Vec3{0});
    /// Starts a group of what lies within `box`, which also says whether it spans the view. Only meshes
    /// are begun so: a flat step may take in the next group's triangles.
    void Begin(int queue, int order, const Bounds& box);

    /// `indices` count from the first of `vertices`, three to a triangle.
    void Add(const Batch& batch, std::span<const FlatVertex> vertices,
             std::span<const std::uint32_t> indices);
    /// Every four vertices go round one quad. Quads, here and below, tell a texture that holds only the
    /// levels that are read (`Texture::sendsReadLevelsOnly`) how large they draw its texels; triangles
    /// given with their own indices tell it nothing, as nothing says which of their sides run along its
    /// rows and columns.
    void AddQuads(const Batch& batch, std::span<const FlatVertex> vertices);
    /// Adds nothing when none of the mesh's boxes is in view.
    void Add(const MeshDraw& draw);

    /// Until the matching `PopMask`, in the same group, shows only what lies inside these triangles
    /// where their texture is at least half opaque. The shape itself is not shown. Seven may nest.
    void PushMask(const Batch& batch, std::span<const FlatVertex> vertices,
                  std::span<const std::uint32_t> indices);
    /// The same, every four vertices going round one quad.
    void PushMask(const Batch& batch, std::span<const FlatVertex> quads);
    void PopMask();
    /// Adds quads to the area that `Batch::spriteMasking` refers to. Starts a group of its own.
    void AddSpriteMask(const Texture* texture, std::span<const FlatVertex> quads, float alphaCutoff);

    /// A step either tests the stencil's `bits` against `value`, or writes `value` into them.
    struct Stencil {
        std::uint8_t bits = 0;
        std::uint8_t value = 0;
        bool writes = false;
        float alphaCutoff = 0;
        bool operator==(const Stencil&) const = default;
    };
    struct FlatState {
        const Texture* texture = nullptr;
        bool depthTest = false;
        std::optional<Rect> clip;
        Stencil stencil;
        bool operator==(const FlatState&) const = default;
    };
    struct IndexRange {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool operator==(const IndexRange&) const = default;
    };
    /// A mesh, drawn with a call for each of its ranges of the mesh's indices; or else a run of `Indices`.
    struct Step {
        const MeshDraw* mesh = nullptr;
        std::span<const IndexRange> meshRanges;
        FlatState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The last step of a run of solids that span the view: the painter flushes after it, so that a
        /// software rasteriser fills them while the rest is sent.
        bool endsLargeSolids = false;
    };

    /// Whether a group of a view without a camera holds a quad of a plain, opaque colour over the whole
    /// view, which nothing clips or masks.
    bool CoversView() const;

    /// Sorts and merges what was added, leaving out what the last quad that covers the view hides. Valid,
    /// with the two lists below, until the next change.
    std::span<const Step> Finish();
    /// With their colours premultiplied.
    std::span<const FlatVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return sortedIndices; }

private:
    struct Entry {
        int mesh = -1;
        FlatState state;
        /// Of a mesh, these two count in `meshRanges`: where its ranges begin, and how many there are.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct Group {
        int queue = 0;
        int order = 0;
        float distanceKey = 0;
        std::size_t firstEntry = 0;
        std::size_t endEntry = 0;
        bool spansView = false;
        bool coversView = false;
    };

    void NoteTexelSizes(const Texture* texture, std::span<const FlatVertex> quads) const;
    bool Covers(const Batch& batch, std::span<const FlatVertex> quads) const;
    FlatState StateOf(const Batch& batch) const;
    Entry Store(const FlatState& state, Blend blend, std::span<const FlatVertex> newVertices,
                std::span<const std::uint32_t> newIndices);
    std::span<const std::uint32_t> QuadIndices(std::size_t vertexCount);
    void Append(const Entry& entry);

    View view;
    /// Of a camera's view, half its height at a depth: the first plus the second times the depth.
    float halfHeight = 0;
    float halfHeightPerDepth = 0;
    std::vector<Group> groups;
    std::vector<Entry> entries;
    std::vector<Entry> masks;
    std::vector<MeshDraw> meshes;
    std::vector<IndexRange> meshRanges;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> quadIndices;
    std::vector<std::uint32_t> sortedIndices;
    std::vector<Step> steps;
};

}  // namespace mibbo
