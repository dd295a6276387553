/*
 * Draws one small triangle through the painter in two stages laid out like a real frame, so that
 * what a first use costs is paid here. The first fills the world surface with mesh and flat draws
 * and copies it into the frame; the second draws flat triangles over that copy, without and then
 * with a mask. Both share one draw list, reset in between.
 */
#include "engine/render/gl/warm_up.h"

#include "engine/assets/mesh.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace mibbo::gl {
namespace {

constexpr int kSide = 64;
constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};
const std::array<FlatVertex, 3> kTriangle{{{{0, 0, 0}}, {{0, kSide, 0}}, {{kSide, 0, 0}}}};

std::shared_ptr<const Mesh> TriangleMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (const FlatVertex& vertex : kTriangle) mesh->positions.push_back(vertex.position);
    mesh->indices.assign(kIndices.begin(), kIndices.end());
    mesh->subMeshes.emplace_back().indexCount = 3;
    return mesh;
}

}  // namespace

void WarmUp(Painter& painter, bool multisampled) {
    const auto atlas = Texture::Create(kSide, kSide);
    atlas->mipmapped = true;
    const auto glyphs = Texture::Create(kSide, kSide, TextureFormat::Alpha);
    Picture picture;
    picture.texture = atlas;
    // The mesh draws below are given the addresses of this pointer, the material and the picture,
    // so all three are locals that outlive both calls of `Draw`.
    const std::shared_ptr<const Mesh> mesh = TriangleMesh();
    const Material material;

    const Rect area{0, 0, kSide, kSide};
    const Surface world(kSide, kSide, multisampled);
    // As in the window: the frame has depth only when it is also the world.
    const Surface frame(kSide, kSide, false, !multisampled);
    DrawStats stats;
    DrawList list;
    View view = View::OfPixels(area.Size());
    view.hasDepth = true;

    list.Reset(view);
    // Without and with a picture, each solid and blended: four draws.
    for (const Picture* shown : std::array<const Picture*, 2>{nullptr, &picture}) {
        for (const auto pass : {MeshDraw::Pass::Solid, MeshDraw::Pass::Blended}) {
            list.Add(MeshDraw{&mesh, 0, {}, Mat4{1}, &material, shown, pass});
        }
    }
    list.Add(MeshDraw{&mesh, 0, {}, Mat4{1}, &material, nullptr, MeshDraw::Pass::DepthOnly});
    list.Add({.texture = atlas.get()}, kTriangle, kIndices);
    list.Add({}, kTriangle, kIndices);
    painter.Open(world, area, kBlack);
    painter.Draw(list, {}, stats);
    world.CopyTo(frame);

    list.Reset(View::OfPixels(area.Size()));
    for (const bool masked : {false, true}) {
        if (masked) list.PushMask({.texture = atlas.get()}, kTriangle, kIndices);
        for (const Texture* texture : std::array<Texture*, 3>{nullptr, atlas.get(), glyphs.get()}) {
            list.Add({.texture = texture}, kTriangle, kIndices);
        }
    }
    // No clear colour, so the triangles land on what was just copied, as the overlay does in a
    // frame.
    painter.Open(frame, area, std::nullopt);
    painter.Draw(list, {}, stats);
    // The pixels are dropped, but to return them the drawing before has to be carried out now.
    frame.Read();
}

}  // namespace mibbo::gl
