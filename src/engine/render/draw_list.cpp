#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "engine/assets/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace mibbo {
namespace {

constexpr std::uint8_t kSpriteMaskBit = 0x80;
constexpr std::size_t kMaxNestedMasks = 7;
constexpr int kLastSolidQueue = 2500;
constexpr int kSpriteMaskQueue = std::numeric_limits<int>::min();

/// Light that is added is a premultiplied colour that covers nothing, so one blend serves both.
Pixel ForBlending(Pixel color, Blend blend) {
    color = Premultiplied(color);
    if (blend == Blend::Additive) color[3] = 0;
    return color;
}

/// The six sides of what a view shows, in the space of the boxes that are tested against them.
class Frustum {
public:
    explicit Frustum(const Mat4& boxToClip) {
        const Mat4 rows = glm::transpose(boxToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Sees(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec3 centre = box.Center();
        const Vec3 half = box.Size() * 0.5f;
        return std::ranges::none_of(planes, [&](const Vec4& plane) {
            const Vec3 normal{plane};
            return glm::dot(normal, centre) + plane.w + glm::dot(glm::abs(normal), half) < 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

/// How far from edge-on a face must be turned before it counts as seen from behind: the rasteriser
/// snaps corners to its grid, which may turn a sliver round.
constexpr float kSureBack = 0.02f;

/// Where a camera looks from, in the space of a mesh; an orthographic one is a direction (w = 0) that
/// points back along its view. A triangle is seen from behind when `eye` lies behind its face.
Vec4 EyeIn(const View& view, const Mat4& meshToWorld) {
    const Vec4 eye = view.orthographic ? Vec4{-view.forward, 0} : Vec4{view.position, 1};
    return glm::inverse(meshToWorld) * eye;
}

/// From the eye to `point`.
Vec3 Sight(Vec4 eye, Vec3 point) {
    return point * eye.w - Vec3{eye};
}

/// True only when every face in the cone, anywhere in the box, certainly turns its back on the eye.
/// The sight to any point of the box lies within its radius of the sight to the centre.
bool ShowsOnlyBacks(const FacingCone& cone, const Bounds& box, Vec4 eye) {
    if (cone.sinSpread > 1) return false;
    const Vec3 sight = Sight(eye, box.Center());
    const float radius = glm::length(box.Size()) * 0.5f * std::abs(eye.w);
    return glm::dot(cone.axis, sight) > (cone.sinSpread + kSureBack) * (glm::length(sight) + radius) + radius;
}

/// Whether any of these posed triangles may be seen: within the frustum, and, when there is an eye,
/// facing it.
bool MayShow(std::span<const std::uint32_t> run, std::span<const PosedVertex> posed, const Frustum& frustum,
             const std::optional<Vec4>& eye) {
    Bounds box;
    bool facesEye = !eye;
    for (std::size_t i = 0; i + 2 < run.size(); i += 3) {
        const Vec3 a = posed[run[i]].position, b = posed[run[i + 1]].position, c = posed[run[i + 2]].position;
        box.Include(a);
        box.Include(b);
        box.Include(c);
        if (facesEye) continue;
        const Vec3 face = glm::cross(b - a, c - a);
        const Vec3 sight = Sight(*eye, a);
        facesEye = glm::dot(face, sight) <= kSureBack * glm::length(face) * glm::length(sight);
    }
    return facesEye && frustum.Sees(box);
}

}  // namespace

View View::OfPixels(Vec2 size) {
    View view;
    view.worldToClip =
        Mat4{Vec4{2 / size.x, 0, 0, 0}, Vec4{0, 2 / size.y, 0, 0}, Vec4{0}, Vec4{-1, -1, 0, 1}};
    return view;
}

bool View::Sees(const Bounds& box, const Mat4& boxToWorld) const {
    return Frustum{worldToClip * boxToWorld}.Sees(box);
}

void DrawList::Reset(const View& newView) {
    view = newView;
    if (view.camera) {
        halfHeight = view.camera->HalfExtentAt(0).y;
        halfHeightPerDepth = view.camera->HalfExtentAt(1).y - halfHeight;
    }
    groups.clear();
    entries.clear();
    masks.clear();
    meshes.clear();
    meshRanges.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Begin(int queue, int order, Vec3 point) {
    const float depth = view.hasDepth ? glm::dot(point - view.position, view.forward) : 0;
    groups.push_back(
        {queue, order, queue <= kLastSolidQueue ? depth : -depth, entries.size(), entries.size()});
    masks.clear();
}

// A solid whose box reaches further from its middle than half the view's height at its depth, so that
// it may cover the view from top to bottom, as a room's walls and floor do, is drawn before the nearer,
// smaller things. Near to far, the walls and floor would come last, and a software rasteriser would
// fill their many pixels while the frame waits; first, its threads fill them while this thread goes on
// with the rest. What nearer things then cover of them is filled for nothing, but alongside.
void DrawList::Begin(int queue, int order, const Bounds& box) {
    if (box.IsEmpty()) return Begin(queue, order);
    Begin(queue, order, box.Center());
    if (!view.camera || !view.hasDepth || queue > kLastSolidQueue) return;
    // A solid group's distance key is its depth.
    groups.back().spansView =
        glm::length(box.Size()) / 2 > halfHeight + halfHeightPerDepth * groups.back().distanceKey;
}

void DrawList::Add(const Batch& batch, std::span<const FlatVertex> newVertices,
                   std::span<const std::uint32_t> newIndices) {
    if (!newIndices.empty()) Append(Store(StateOf(batch), batch.blend, newVertices, newIndices));
}

void DrawList::AddQuads(const Batch& batch, std::span<const FlatVertex> newVertices) {
    NoteTexelSizes(batch.texture, newVertices);
    if (!groups.empty() && Covers(batch, newVertices)) groups.back().coversView = true;
    Add(batch, newVertices, QuadIndices(newVertices.size()));
}

// Only a white texture is known to be opaque everywhere, and only an upright quad is easily seen to
// reach every corner of the view.
bool DrawList::Covers(const Batch& batch, std::span<const FlatVertex> quads) const {
    if (view.camera || batch.texture || batch.blend != Blend::Alpha || batch.clip ||
        batch.spriteMasking != Masking::None || !masks.empty()) {
        return false;
    }
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        const auto corners = quads.subspan(first, 4);
        std::array<Vec2, 4> points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec4 clip = view.worldToClip * Vec4(corners[i].position, 1);
            points[i] = Vec2(clip) / clip.w;
            low = glm::min(low, points[i]);
            high = glm::max(high, points[i]);
        }
        const bool opaque =
            std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.color[3] == 255; });
        const bool upright = std::ranges::all_of(points, [&](Vec2 point) {
            return (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
        });
        if (opaque && upright && glm::all(glm::lessThanEqual(low, Vec2{-1})) &&
            glm::all(glm::greaterThanEqual(high, Vec2{1}))) {
            return true;
        }
    }
    return false;
}

bool DrawList::CoversView() const {
    return std::ranges::any_of(groups, &Group::coversView);
}

void DrawList::Add(const MeshDraw& draw) {
    Entry entry;
    entry.mesh = static_cast<int>(meshes.size());
    entry.firstIndex = static_cast<std::uint32_t>(meshRanges.size());
    const Mesh& mesh = **draw.mesh;
    const SubMesh& part = mesh.subMeshes[draw.subMesh];
    if (part.boxes.empty()) {
        meshRanges.push_back({part.firstIndex, part.indexCount});
    } else {
        const Frustum frustum{view.worldToClip * draw.meshToWorld};
        // Backs are left out only where they would be culled: in a camera's view, of a one-sided mesh.
        std::optional<Vec4> eye;
        if (view.camera && draw.material && !draw.material->twoSided) eye = EyeIn(view, draw.meshToWorld);
        const bool atRest = draw.posed.empty();
        const std::uint32_t end = part.firstIndex + part.indexCount;
        for (std::size_t i = 0; i < part.boxes.size(); ++i) {
            const auto first = static_cast<std::uint32_t>(part.firstIndex + i * 3 * kTrianglesPerBox);
            const std::uint32_t count = std::min(3 * kTrianglesPerBox, end - first);
            // A posed mesh has moved away from the boxes and cones, which were taken at rest.
            if (atRest ? !frustum.Sees(part.boxes[i]) ||
                             (eye && ShowsOnlyBacks(part.cones[i], part.boxes[i], *eye))
                       : !MayShow(std::span(mesh.indices).subspan(first, count), draw.posed, frustum, eye)) {
                continue;
            }
            if (meshRanges.size() > entry.firstIndex &&
                meshRanges.back().firstIndex + meshRanges.back().indexCount == first) {
                meshRanges.back().indexCount += count;
            } else {
                meshRanges.push_back({first, count});
            }
        }
    }
    entry.indexCount = static_cast<std::uint32_t>(meshRanges.size()) - entry.firstIndex;
    if (entry.indexCount == 0) return;
    meshes.push_back(draw);
    Append(entry);
}

void DrawList::PushMask(const Batch& batch, std::span<const FlatVertex> newVertices,
                        std::span<const std::uint32_t> newIndices) {
    if (masks.size() == kMaxNestedMasks) throw std::length_error("masks are nested too deeply");
    const auto bit = static_cast<std::uint8_t>(1u << masks.size());
    FlatState state;
    state.texture = batch.texture;
    state.stencil = {bit, bit, true, 0.5f};
    masks.push_back(Store(state, Blend::Alpha, newVertices, newIndices));
    Append(masks.back());
}

void DrawList::PushMask(const Batch& batch, std::span<const FlatVertex> quads) {
    NoteTexelSizes(batch.texture, quads);
    PushMask(batch, quads, QuadIndices(quads.size()));
}

void DrawList::PopMask() {
    if (masks.empty()) return;
    Entry eraser = masks.back();
    masks.pop_back();
    eraser.state.stencil.value = 0;
    Append(eraser);
}

void DrawList::AddSpriteMask(const Texture* texture, std::span<const FlatVertex> quads, float alphaCutoff) {
    NoteTexelSizes(texture, quads);
    Begin(kSpriteMaskQueue, 0);
    FlatState state;
    state.texture = texture;
    state.stencil = {kSpriteMaskBit, kSpriteMaskBit, true, alphaCutoff};
    Append(Store(state, Blend::Alpha, quads, QuadIndices(quads.size())));
}

std::span<const DrawList::Step> DrawList::Finish() {
    std::ranges::stable_sort(groups, {}, [](const Group& group) {
        return std::tuple{group.queue, group.order, !group.spansView, group.distanceKey};
    });
    // Sprite masks come first, and what they mark is read after the cover too.
    if (const auto last = std::ranges::find_if(groups.rbegin(), groups.rend(), &Group::coversView);
        last != groups.rend()) {
        const auto cover = std::prev(last.base());
        groups.erase(std::remove_if(groups.begin(), cover,
                                    [](const Group& group) { return group.queue != kSpriteMaskQueue; }),
                     cover);
    }
    steps.clear();
    sortedIndices.clear();
    std::optional<std::size_t> lastLargeSolid;
    const auto endLargeSolids = [&] {
        if (lastLargeSolid) steps[*lastLargeSolid].endsLargeSolids = true;
        lastLargeSolid.reset();
    };
    for (const Group& group : groups) {
        const std::size_t stepsBefore = steps.size();
        for (std::size_t i = group.firstEntry; i < group.endEntry; ++i) {
            const Entry& entry = entries[i];
            if (entry.mesh >= 0) {
                Step& step = steps.emplace_back();
                step.mesh = &meshes[static_cast<std::size_t>(entry.mesh)];
                step.meshRanges = std::span(meshRanges).subspan(entry.firstIndex, entry.indexCount);
                continue;
            }
            if (steps.empty() || steps.back().mesh || steps.back().state != entry.state) {
                steps.push_back(
                    {nullptr, {}, entry.state, static_cast<std::uint32_t>(sortedIndices.size()), 0});
            }
            const auto first = indices.begin() + entry.firstIndex;
            sortedIndices.insert(sortedIndices.end(), first, first + entry.indexCount);
            steps.back().indexCount += entry.indexCount;
        }
        if (steps.size() == stepsBefore) continue;
        if (group.spansView) {
            lastLargeSolid = steps.size() - 1;
        } else {
            endLargeSolids();
        }
    }
    endLargeSolids();
    return steps;
}

// Along each quad's two sides from its first corner: the sampler goes by the side whose texels are
// drawn narrower. A side that spans no texels says nothing.
void DrawList::NoteTexelSizes(const Texture* texture, std::span<const FlatVertex> quads) const {
    if (!texture || !texture->sendsReadLevelsOnly) return;
    // In a camera's view, projected as its draws are, onto its pixels from their middle: only distances
    // are wanted. The overlay's positions are pixels already.
    const Vec2 halfPixels = view.camera ? view.camera->PixelRect().Size() * 0.5f : Vec2{0};
    const Vec2 textureSize{texture->Width(), texture->Height()};
    for (std::size_t first = 0; first + 3 < quads.size(); first += 4) {
        std::array<Vec2, 4> corners{};
        int behind = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 position = quads[first + i].position;
            if (!view.camera) {
                corners[i] = Vec2(position);
                continue;
            }
            const Vec4 clip = view.worldToClip * Vec4{position, 1};
            behind += clip.w <= 0;
            corners[i] = Vec2(clip) / clip.w * halfPixels;
        }
        // A corner behind the eye has no place on the screen, and divided through it lands mirrored, as
        // near the middle as it is far behind. A quad wholly behind is not drawn; one that reaches behind
        // is cut at the near plane, where whatever shows of it is drawn as large as it can be.
        if (behind == 4) continue;
        if (behind > 0) {
            texture->NoteDrawn(std::numeric_limits<float>::max());
            continue;
        }
        float narrower = kInfinity;
        for (const std::size_t side : {std::size_t{1}, std::size_t{3}}) {
            const float texels = glm::length((quads[first + side].uv - quads[first].uv) * textureSize);
            if (texels > 0) narrower = std::min(narrower, glm::distance(corners[0], corners[side]) / texels);
        }
        if (narrower < kInfinity) texture->NoteDrawn(narrower);
    }
}

DrawList::FlatState DrawList::StateOf(const Batch& batch) const {
    FlatState state;
    state.texture = batch.texture;
    state.depthTest = batch.depthTest && view.hasDepth;
    state.clip = batch.clip;

    unsigned bits = (1u << masks.size()) - 1;
    unsigned value = batch.outsideMask ? bits >> 1 : bits;
    if (batch.spriteMasking != Masking::None) bits |= kSpriteMaskBit;
    if (batch.spriteMasking == Masking::Inside) value |= kSpriteMaskBit;
    state.stencil.bits = static_cast<std::uint8_t>(bits);
    state.stencil.value = static_cast<std::uint8_t>(value);
    return state;
}

DrawList::Entry DrawList::Store(const FlatState& state, Blend blend, std::span<const FlatVertex> newVertices,
                                std::span<const std::uint32_t> newIndices) {
    const Entry entry{-1, state, static_cast<std::uint32_t>(indices.size()),
                      static_cast<std::uint32_t>(newIndices.size())};
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const FlatVertex& vertex : newVertices) {
        vertices.push_back({vertex.position, vertex.uv, ForBlending(vertex.color, blend)});
    }
    for (const std::uint32_t index : newIndices) indices.push_back(base + index);
    return entry;
}

std::span<const std::uint32_t> DrawList::QuadIndices(std::size_t vertexCount) {
    const std::size_t count = vertexCount / 4 * 6;
    while (quadIndices.size() < count) {
        const auto first = static_cast<std::uint32_t>(quadIndices.size() / 6 * 4);
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            quadIndices.push_back(first + corner);
        }
    }
    return {quadIndices.data(), count};
}

void DrawList::Append(const Entry& entry) {
    if (groups.empty()) groups.push_back({kTransparentQueue, 0, 0, 0, 0});
    entries.push_back(entry);
    groups.back().endEntry = entries.size();
}

}  // namespace mibbo
