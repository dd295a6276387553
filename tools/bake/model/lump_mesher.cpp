/*
 * Turns one lump into a coloured triangle surface in the lump's own space. Decals and panels go to
 * their flat meshers; any other lump has its field split into pieces, and each piece is meshed
 * exactly by its form or through a surface net, then cut along hard-edged paint. The solid result
 * is kept under a text key and shared between threads as a future, so it may depend on nothing
 * that the key leaves out. Colours and picture coordinates are put on the caller's own copy
 * afterwards.
 */
#include "bake/model/lump_mesher.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "bake/model/flat_meshes.h"
#include "bake/model/geometry/surface_nets.h"

namespace mibbo::bake::shapes {
namespace {

/// Splits a field into those that do not melt into each other, and so can be meshed apart.
void SplitApart(const Field& field, bool translucent, std::vector<Field>& pieces) {
    const std::vector<Field>& members = field.members;
    const auto adds = [](const Field& member) { return member.join == Field::Join::Add; };
    // A form, a growth or a hollow acts on the field as a whole, and a member that is not added
    // changes the others, so such a field stays in one piece.
    if (field.form || field.grow != 0 || field.hollow > 0 || !std::ranges::all_of(members, adds)) {
        return pieces.push_back(field);
    }
    // Each member starts as its own cluster, named by its index; joining two gives all members of
    // one the name of the other.
    std::vector<std::size_t> clusterOf(members.size());
    std::iota(clusterOf.begin(), clusterOf.end(), 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Through glass, the hidden halves of overlapping shapes would show.
        if (members[i].blend == 0 && !translucent) continue;
        for (std::size_t j = 0; j < i; ++j) {
            if (!AreNear(members[i].bounds, members[j].bounds, members[i].blend)) continue;
            // The braces copy both values, since they are elements of the range that is being
            // rewritten.
            std::ranges::replace(clusterOf, std::size_t{clusterOf[i]}, std::size_t{clusterOf[j]});
        }
    }
    std::vector<Field> clusters(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) clusters[clusterOf[i]].members.push_back(members[i]);
    for (Field& cluster : clusters) {
        // A lone member is split again, so nested groups come apart too. Names that lost their
        // members leave empty clusters, which are skipped: {0, 0, 2} gives clusters of two, none
        // and one.
        if (cluster.members.size() == 1) SplitApart(cluster.members[0], translucent, pieces);
        if (cluster.members.size() <= 1) continue;
        cluster.Measure();
        pieces.push_back(std::move(cluster));
    }
}

/// Small enough for the thinnest part, and for the simplifier to have vertices to choose from.
float CellFor(const Field& field, float error) {
    const float size = LongestSide(field.bounds);
    // With size 2.4, error 0.01 and thinnest 0.05 the three limits are 0.1, 0.056 and 0.04, so the
    // cell is 0.04. A thinnest of 0.01 would ask for 0.008, which the floor of size / 240 raises
    // to 0.01.
    const float wanted = std::min({size / 24, std::sqrt(size * error) * 0.36f, field.thinnest * 0.8f});
    return std::max(wanted, size / 240);
}

// Cuts the border of a hard-edged paint into the surface. Edges near the border are halved first,
// since the cut can follow a curved border only as closely as the triangles there allow.
void ApplyPaint(Surface& surface, const Field& solid, const Field& area, int coat, float error) {
    const float size = LongestSide(solid.bounds);
    const float finest = std::max(std::min(size / 28, area.thinnest * 0.5f), std::max(error, size / 300));
    surface.Refine([&](const Vertex& a, const Vertex& b) -> std::optional<Vertex> {
        const float length = glm::distance(a.position, b.position);
        if (length < finest) return std::nullopt;
        Vertex middle = Between(a, b, 0.5f);
        // The border cannot cross an edge whose middle is farther from it than half the edge's
        // length; 0.9 leaves some slack for fields that are not exact distances.
        if (std::abs(area.Distance(middle.position)) > length * 0.9f) return std::nullopt;
        // The middle of a straight edge lies off a curved solid, so it is pulled back to the field
        // before it becomes a vertex.
        middle.position = solid.Pull(middle.position, error / 4, length / 8);
        return middle;
    });
    surface.Slice([&](Vec3 point) { return area.Distance(point); }, coat);
}

Surface MeshPiece(const Field& piece, const Lump& lump) {
    const float error = lump.style.Error();
    // Growing or hollowing moves the surface away from the form's own mesh, so such pieces need
    // the surface net.
    const bool isExact = piece.form && piece.form->mesh && piece.grow == 0 && piece.hollow == 0;
    const float cell =
        lump.cell > 0 ? std::max(lump.cell, LongestSide(piece.bounds) / 500) : CellFor(piece, error);
    // The form's mesh is made in the form's space, so the allowed error is divided by the form's
    // scale, and the inverse of toForm brings the result back to the lump.
    Surface surface = isExact ? piece.form->mesh(error * 0.75f / piece.formScale) : SurfaceNet(piece, cell);
    if (isExact) surface.Transform(glm::inverse(piece.toForm));

    bool isPainted = false;
    for (std::size_t coat = 0; coat < lump.paints.size(); ++coat) {
        const Paint& paint = lump.paints[coat];
        // Soft paints cut no edges; ColorSolid blends them in later. The coat stays the index in
        // lump.paints even when others are skipped, because ColorAt looks it up there.
        if (paint.softness > 0 || !AreNear(paint.area.bounds, piece.bounds, 0)) continue;
        ApplyPaint(surface, piece, paint.area, static_cast<int>(coat), error);
        isPainted = true;
    }
    if (isExact && !isPainted) return surface;
    surface.Simplify(error * (isPainted ? 0.6f : 0.7f));
    // Normals are fitted last, to the vertices that simplifying has left.
    FitNormals(surface, piece, cell / 4);
    return surface;
}

// The vertex's coat is the last hard paint on it, or -1 for bare. Only soft paints listed after it
// are laid on top: coat 1 begins at paint 2, and coat -1 at paint 0. At the border of a soft paint
// the two colours mix half and half.
Vec4 ColorAt(const Lump& lump, const Vertex& vertex) {
    Vec4 color = vertex.coat < 0 ? lump.color : lump.paints[vertex.coat].color;
    for (const Paint& paint : std::span(lump.paints).subspan(vertex.coat + 1)) {
        if (paint.softness <= 0) continue;
        const float outside =
            glm::smoothstep(-paint.softness, paint.softness, paint.area.Distance(vertex.position));
        color = glm::mix(paint.color, color, outside);
    }
    return color;
}

void ColorSolid(Surface& surface, const Lump& lump) {
    for (Vertex& vertex : surface.vertices) vertex.color = ColorAt(lump, vertex);
    for (const Paint& paint : lump.paints) {
        if (paint.softness <= 0) continue;
        surface.Refine([&](const Vertex& a, const Vertex& b) -> std::optional<Vertex> {
            const float length = glm::distance(a.position, b.position);
            if (length < std::max(paint.softness, 4 * lump.style.Error())) return std::nullopt;
            Vertex middle = Between(a, b, 0.5f);
            // After the exchange, blended is what plain interpolation would show and middle.color
            // is the true colour; the edge is split when the two differ visibly.
            const Vec4 blended = std::exchange(middle.color, ColorAt(lump, middle));
            // A long edge can step over a thin paint with both ends and the middle unpainted, so
            // equal colours prove nothing there. With thinnest 0.1 and softness 0.05 this holds
            // for edges over 0.25 whose middle is near the border.
            const bool mayHideEdge = length > 2 * paint.area.thinnest + paint.softness &&
                                     std::abs(paint.area.Distance(middle.position)) < length / 2;
            if (!mayHideEdge && glm::distance(blended, middle.color) < 0.015f) return std::nullopt;
            return middle;
        });
    }
}

// Stretches the picture over the lump's extent as the view sees it, so coordinates run from 0 to
// 1. The small minimum prevents a division by zero where the extent is flat.
void ProjectPicture(Surface& surface, const Mat4& view) {
    Bounds bounds;
    for (const Vertex& vertex : surface.vertices) bounds.Include(TransformPoint(view, vertex.position));
    for (Vertex& vertex : surface.vertices) {
        vertex.uv = (TransformPoint(view, vertex.position) - bounds.min) / glm::max(bounds.Size(), 1e-6f);
    }
}

}  // namespace

Surface LumpMesher::Mesh(const Lump& lump) {
    if (lump.decal) {
        Surface surface = MeshDecal(*lump.decal, lump.field, lump.style.detail);
        for (Vertex& vertex : surface.vertices) vertex.color = lump.color;
        return surface;
    }
    Surface surface = lump.panel ? MeshPanel(*lump.panel) : MeshSolid(lump);
    // Checked outside the shared work, so each lump that gets the same empty surface is refused at
    // its own statement.
    if (surface.indices.empty())
        lump.statement->Refuse("nothing is left of this lump, or it is too thin for its size");
    if (!lump.panel) ColorSolid(surface, lump);
    if (lump.picture) ProjectPicture(surface, lump.picture->view);
    return surface;
}

Surface LumpMesher::MeshSolid(const Lump& lump) {
    std::string key = fmt::format("{} {} {} ", lump.style.Error(), lump.cell, lump.IsTranslucent());
    key += lump.field.Fingerprint();
    // A soft paint does not alter the triangles, so its area is left out, but it still takes a
    // place in the key because coats are counted by position.
    for (const Paint& paint : lump.paints)
        key += paint.softness > 0 ? "soft" : "paint" + paint.area.Fingerprint();

    // The task holds the lump by reference, which is sound because it runs within this call or not
    // at all.
    std::packaged_task<Surface()> meshing([&] {
        std::vector<Field> pieces;
        SplitApart(lump.field, lump.IsTranslucent(), pieces);
        Surface surface;
        for (const Field& piece : pieces) surface.Append(MeshPiece(piece, lump));
        return surface;
    });
    // The lock covers only the map, so different shapes are meshed at the same time while callers
    // with the same key wait on the future. The future is copied before unlocking, since another
    // thread's insertion may invalidate the iterator.
    std::unique_lock lock(mutex);
    const auto [entry, isNew] = solids.try_emplace(std::move(key), meshing.get_future());
    const std::shared_future<Surface> result = entry->second;
    lock.unlock();
    if (isNew) meshing();
    // Returns a copy that the caller may change. If meshing threw, the future passes the same
    // exception to each caller.
    return result.get();
}

}  // namespace mibbo::bake::shapes
