/*
 * Builds a model by running its statement once at rest and once for each morph, then meshing,
 * lighting and skinning the lumps in parallel and merging them into one mesh per node. Each
 * parallel task writes only to its own piece; pictures, nodes and merging are handled on the
 * calling thread. Lumps of the rest design and of the morphed designs are matched by index, and
 * pieces point into the design, so its lumps must not move during a build. Heavy still scenery on
 * node 0 becomes extra nodes instead.
 */
#include "bake/model/model_builder.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <exception>

#include "bake/model/facing_runs.h"
#include "bake/model/language/interpreter.h"
#include "bake/model/lighting.h"
#include "bake/model/morphing.h"
#include "bake/model/skinning.h"
#include "bake/parallel.h"

namespace mibbo::bake::shapes {
namespace {

/// Still scenery with more triangles than this is divided, so that what is off screen can be skipped.
constexpr std::size_t kMostTrianglesInChunk = 16000;

/// A finished lump, in the model's space.
struct Piece {
    // Points into the Builder's design, so a piece must not outlive it.
    const Lump* lump = nullptr;
    // The resolved key, or empty for a lump without a picture.
    std::string picture;
    Surface surface;
    // One for each vertex of the surface, or empty when the lump has no bones.
    std::vector<VertexSkin> skins;
    std::vector<std::vector<Vertex>> morphs;  ///< One for each of the design's; empty where nothing moves.

    bool IsStill() const {
        return skins.empty() && std::ranges::all_of(morphs, [](const auto& morph) { return morph.empty(); });
    }

    /// A figure's opaque triangles are ordered anew when merged: in runs that face one way, each run then
    /// ordered for the vertex cache.
    bool GoesInFacingRuns() const { return !lump->style.bones.empty() && !lump->IsTranslucent(); }
};

/// Of several failures, the first in order is thrown.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Each task stores its failure at its own index, so the error reported does not depend on
    // thread timing. The remaining tasks still run: if 2 and 5 fail, both finish and the failure
    // of 2 is thrown.
    std::vector<std::exception_ptr> failures(count);
    InParallel(count, [&](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

// Clamps before rounding, so 1.2 gives 255 instead of wrapping around; 0.5 gives 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

// Takes the node's matrix relative to its parent apart into position, rotation and axis lengths.
// These cannot express a skew, so the parts may not compose to exactly the matrix that went in.
ModelNode RelativeTo(const Mat4& parentToModel, const Node& node) {
    const Mat4 local = glm::inverse(parentToModel) * node.toModel;
    const Vec3 x = local[0], y = local[1], z = local[2];
    return {node.name,
            node.parent,
            local[3],
            LookRotation(z, y),
            {glm::length(x), glm::length(y), glm::length(z)},
            node.active};
}

class Builder final {
public:
    Builder(Design design, std::vector<Design> morphed)
        : design(std::move(design)), morphed(std::move(morphed)) {}

    // Can be called once, as the finished model is moved out at the end.
    BuiltModel Build(const Surroundings& surroundings, LumpMesher& mesher) {
        std::vector<Piece> pieces;
        for (const Lump& lump : design.lumps) {
            pieces.push_back({&lump});
            if (lump.picture)
                pieces.back().picture = surroundings.resolvePicture(lump.picture->reference, *lump.statement);
        }
        // Must come before the pieces are finished, as Finish reads the lists from several
        // threads.
        FindMorphingLumps();
        // Sized beforehand so that each task can write its own element without a lock.
        std::vector<Bounds> extents(pieces.size());
        ForEachInParallel(pieces.size(), [&](std::size_t i) {
            pieces[i].surface = mesher.Mesh(design.lumps[i]);
            pieces[i].surface.Transform(design.lumps[i].toModel);
            extents[i] = pieces[i].surface.Extent();
        });
        // Unseen lumps go only after their extents are known, because Lighting takes bounds for
        // each lump of the design. From here on a piece's index is no longer its lump's index, so
        // IndexOf has to be used.
        std::erase_if(pieces, [](const Piece& piece) { return piece.lump->style.unseen; });
        const Lighting lighting(design, extents);
        ForEachInParallel(pieces.size(), [&](std::size_t i) { Finish(pieces[i], lighting); });

        for (const Node& node : design.nodes) {
            // Parents must come before their children in the design, or nodeToModel would not hold
            // the parent yet.
            const Mat4 parentToModel = node.parent < 0 ? Mat4(1) : nodeToModel[node.parent];
            const ModelNode& placed = built.nodes.emplace_back(RelativeTo(parentToModel, node));
            // Composed from the parts that are written out, not taken from node.toModel, so meshes
            // and bind matrices fit the nodes as a reader will rebuild them.
            nodeToModel.push_back(parentToModel *
                                  ComposeTransform(placed.position, placed.rotation, placed.scale));
        }
        std::vector<std::vector<const Piece*>> piecesOfNode(design.nodes.size());
        for (const Piece& piece : pieces) {
            // Dropping buried triangles can leave a piece empty; it then adds no mesh and no
            // count.
            if (piece.surface.indices.empty()) continue;
            const Lump& lump = *piece.lump;
            piecesOfNode[lump.node].push_back(&piece);
            built.triangles[lump.placement ? lump.placement : lump.statement] +=
                piece.surface.indices.size() / 3;
        }
        for (std::size_t node = 0; node < piecesOfNode.size(); ++node) {
            // When node 0 is divided it gets no mesh of its own. The chunks are appended to
            // built.nodes, while this loop runs over the design's nodes only.
            if (node == 0 && NeedsDividing(piecesOfNode[0])) {
                AddChunks(piecesOfNode[0]);
            } else if (!piecesOfNode[node].empty()) {
                built.nodes[node].mesh = Merge(piecesOfNode[node], nodeToModel[node]);
            }
        }
        return std::move(built);
    }

private:
    // Works by address, so the lump must be an element of design.lumps itself, not a copy or a
    // lump of a morphed design.
    std::size_t IndexOf(const Lump& lump) const {
        return static_cast<std::size_t>(&lump - design.lumps.data());
    }

    // Lists for each lump the numbers of the morphs that change it. If only the second morph moves
    // lump 3, its list is {1}. Pairing by index relies on BuildModel having checked that the
    // designs have matching lumps.
    void FindMorphingLumps() {
        morphsOfLump.resize(design.lumps.size());
        for (std::size_t morph = 0; morph < morphed.size(); ++morph) {
            for (std::size_t i = 0; i < design.lumps.size(); ++i) {
                if (!HaveSameShape(design.lumps[i], morphed[morph].lumps[i]))
                    morphsOfLump[i].push_back(morph);
            }
        }
    }

    // The order matters: triangles are dropped and vertices added first, since skins and morphs
    // are matched to vertices by index and must be made from the final list. Loosening comes
    // before shading so that its new vertices receive light as well.
    void Finish(Piece& piece, const Lighting& lighting) const {
        const Lump& lump = *piece.lump;
        Surface& surface = piece.surface;
        // A lump that some morph changes may uncover what it hides at rest, so it does not count
        // as still.
        lighting.DropBuried(surface, lump,
                            [&](const Lump& other) { return morphsOfLump[IndexOf(other)].empty(); });
        const Skinner skinner(design, lump);
        if (!lump.decal) skinner.Loosen(surface);
        lighting.Shade(surface, lump);
        // A figure's opaque triangles are left as they were made: the facing runs that they are merged into
        // set their order anew, and ordering them for the cache here as well made no difference to the
        // vertices that their draws transform.
        if (!piece.GoesInFacingRuns()) {
            // Only the order of the indices changes, so vertex numbers stay valid for skins and
            // morphs.
            meshopt_optimizeVertexCache(surface.indices.data(), surface.indices.data(),
                                        surface.indices.size(), surface.vertices.size());
        }
        if (!lump.style.bones.empty()) {
            for (const Vertex& vertex : surface.vertices)
                piece.skins.push_back(skinner.SkinAt(vertex.position));
        }
        // Has a place for each morph, even an empty one, because AddMorphs uses the position as
        // the morph's number.
        piece.morphs.resize(morphed.size());
        for (const std::size_t morph : morphsOfLump[IndexOf(lump)]) {
            piece.morphs[morph] = Follow(surface, lump, morphed[morph].lumps[IndexOf(lump)]);
        }
    }

    // Exactly 16000 triangles stay whole. Needing more than one piece is also what ends the
    // recursion of AddChunks, as a single piece is never cut.
    static bool NeedsDividing(const std::vector<const Piece*>& pieces) {
        std::size_t triangles = 0;
        for (const Piece* piece : pieces) triangles += piece->surface.indices.size() / 3;
        return triangles > kMostTrianglesInChunk && pieces.size() > 1 &&
               std::ranges::all_of(pieces, &Piece::IsStill);
    }

    // Halves the pieces until each group is small enough or is a single piece, then adds one node
    // per group. Chunks are merged with an identity matrix under node 0, which relies on that
    // node's space being the model's.
    void AddChunks(std::vector<const Piece*> pieces) {
        if (!NeedsDividing(pieces)) {
            // Chunks are numbered from 1 by how many nodes follow the design's: with 5 design
            // nodes and 7 built, the next is scenery_3.
            const std::size_t number = built.nodes.size() - design.nodes.size() + 1;
            built.nodes.push_back(
                {.name = fmt::format("scenery_{}", number), .parent = 0, .mesh = Merge(pieces, Mat4(1))});
            return;
        }
        const auto centreOf = [](const Piece* piece) {
            return TransformPoint(piece->lump->toModel, piece->lump->field.bounds.Center());
        };
        Bounds centres;
        for (const Piece* piece : pieces) centres.Include(centreOf(piece));
        // Cuts across the wider of the two ground axes; height is not considered.
        const int axis = centres.Size().x >= centres.Size().z ? 0 : 2;
        // Pieces with equal centres are ordered by address, which within one vector is lump order,
        // so the division is the same in each run.
        std::ranges::sort(pieces, {},
                          [&](const Piece* piece) { return std::pair(centreOf(piece)[axis], piece); });
        // Halves by the number of pieces, not triangles: 5 become 2 and 3. With at least two
        // pieces neither half is empty.
        const auto middle = pieces.begin() + static_cast<std::ptrdiff_t>(pieces.size() / 2);
        AddChunks({pieces.begin(), middle});
        AddChunks({middle, pieces.end()});
    }

    std::shared_ptr<const Mesh> Merge(std::vector<const Piece*> pieces, const Mat4& toModel) const {
        // Puts opaque pieces before translucent ones and equal pictures side by side, since
        // AddTriangles can only extend the last submesh. The address keeps lump order among
        // equals.
        std::ranges::sort(pieces, {}, [](const Piece* piece) {
            return std::tuple(piece->lump->IsTranslucent(), piece->picture, piece);
        });
        const bool isSkinned =
            std::ranges::any_of(pieces, [](const Piece* piece) { return !piece->skins.empty(); });
        const bool hasPictures =
            std::ranges::any_of(pieces, [](const Piece* piece) { return !piece->picture.empty(); });
        auto mesh = std::make_shared<Mesh>();
        // One blend shape for each morph, in order, so that a morph's number is its index. The
        // empty ones can therefore be erased only after the last piece is added.
        for (const std::string& name : design.morphs) mesh->blendShapes.push_back({name});
        for (const Piece* piece : pieces) {
            // Skins run parallel to the vertices, so a piece without them would shift those of the
            // pieces after it.
            if (isSkinned && piece->skins.empty()) {
                piece->lump->statement->Refuse(
                    "other lumps of this node have bones, so this one needs 'bones' too");
            }
            // Must come before AddTriangles, which adds the piece's positions: the count of
            // positions so far is this piece's first vertex number.
            AddMorphs(*mesh, *piece, toModel);
            AddSkins(*mesh, *piece, toModel);
            AddTriangles(*mesh, *piece, toModel);
        }
        // Coordinates were added for each vertex to keep them in step, and are dropped when no
        // piece has a picture.
        if (!hasPictures) mesh->uvs.clear();
        std::erase_if(mesh->blendShapes, [](const BlendShape& shape) { return shape.vertices.empty(); });
        // A figure's runs are left out by their posed triangles, all of which must face away. Meshes without
        // bones keep their pieces one after another, each in its order for the vertex cache: runs gathered by
        // facing reach further across them, so fewer fall wholly out of view, and the gaps that a view leaves
        // would split their drawing into more calls. What shows through glass keeps its pieces' order too.
        for (const SubMesh& part : mesh->subMeshes) {
            // Ordering stays within one submesh, so no triangle moves into the range of another
            // picture.
            if (isSkinned && !part.translucent)
                OrderInFacingRuns(std::span(mesh->indices).subspan(part.firstIndex, part.indexCount),
                                  mesh->positions);
        }
        mesh->Complete();
        return mesh;
    }

    static void AddTriangles(Mesh& mesh, const Piece& piece, const Mat4& toModel) {
        const Style& style = piece.lump->style;
        const bool translucent = piece.lump->IsTranslucent();
        if (mesh.subMeshes.empty() || mesh.subMeshes.back().picture != piece.picture ||
            mesh.subMeshes.back().translucent != translucent) {
            mesh.subMeshes.push_back(
                {static_cast<std::uint32_t>(mesh.indices.size()), 0, piece.picture, translucent});
        }
        // A copy, because the piece is const; it is taken from the model's space into the node's.
        Surface surface = piece.surface;
        surface.Transform(glm::inverse(toModel));
        mesh.subMeshes.back().indexCount += static_cast<std::uint32_t>(surface.indices.size());
        for (const std::uint32_t index : surface.indices) {
            // Indices are added before the positions, while the count is still the offset of this
            // piece: after 100 vertices, index 2 becomes 102.
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()) + index);
        }
        for (const Vertex& vertex : surface.vertices) {
            const Vec4 color = vertex.color;
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
            mesh.uvs.push_back(vertex.uv);
            mesh.colors.push_back(
                {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w * style.alpha)});
            mesh.finishes.push_back(
                {ToByte(style.gloss), ToByte(style.glow), ToByte(vertex.light.x), ToByte(vertex.light.y)});
        }
    }

    /// A mesh lists only the bones that it uses.
    void AddSkins(Mesh& mesh, const Piece& piece, const Mat4& toModel) const {
        // Copied, because its joints are renumbered from the design's bones to this mesh's own
        // list.
        for (VertexSkin skin : piece.skins) {
            for (std::uint8_t& joint : skin.joints) {
                const int node = design.bones[joint].node;
                const auto found = std::ranges::find(mesh.boneNames, design.nodes[node].name);
                // For a bone not listed yet this is the size of the list, which is the index it
                // gets when pushed below. A byte is enough because Skinner refuses more than 255
                // bones.
                joint = static_cast<std::uint8_t>(found - mesh.boneNames.begin());
                if (found != mesh.boneNames.end()) continue;
                mesh.boneNames.push_back(design.nodes[node].name);
                // Takes a point from the mesh's space to the model's and then into the bone's
                // space at rest.
                mesh.inverseBindMatrices.push_back(glm::inverse(nodeToModel[node]) * toModel);
            }
            mesh.skins.push_back(skin);
        }
    }

    static void AddMorphs(Mesh& mesh, const Piece& piece, const Mat4& toModel) {
        // Offsets are directions, so the translation is left out. Dividing by the scale keeps
        // normal offsets at their length: for a node scaled by 2, toNode halves and turnToNode
        // leaves lengths alone.
        const Mat3 toNode = glm::inverse(toModel), turnToNode = toNode / LeastScale(toNode);
        for (std::size_t morph = 0; morph < piece.morphs.size(); ++morph) {
            BlendShape& shape = mesh.blendShapes[morph];
            for (std::size_t i = 0; i < piece.morphs[morph].size(); ++i) {
                const Vertex &from = piece.surface.vertices[i], &to = piece.morphs[morph][i];
                // Vertices that hardly move are left out to keep the shape sparse; a small change
                // of their normal goes with them.
                if (glm::distance(from.position, to.position) < 2e-4f) continue;
                shape.vertices.push_back(static_cast<std::uint32_t>(mesh.positions.size() + i));
                shape.positionOffsets.push_back(toNode * (to.position - from.position));
                shape.normalOffsets.push_back(turnToNode * (to.normal - from.normal));
            }
        }
    }

    const Design design;
    const std::vector<Design> morphed;
    // By lump index, the numbers of the morphs that change the lump, in rising order.
    std::vector<std::vector<std::size_t>> morphsOfLump;
    // By design node; the chunk nodes have no entry.
    std::vector<Mat4> nodeToModel;
    BuiltModel built;
};

}  // namespace

BuiltModel BuildModel(const Library& library, const Statement& model, const Surroundings& surroundings,
                      LumpMesher& mesher) {
    Design design = RunModel(library, model, surroundings.findColor);
    std::vector<Design> morphed;
    for (const std::string& morph : design.morphs) {
        morphed.push_back(RunModel(library, model, surroundings.findColor, morph));
        // Compares the statements that made the lumps, in order, which also covers their count.
        // The Builder pairs lumps by index and depends on this.
        if (!std::ranges::equal(design.lumps, morphed.back().lumps, {}, &Lump::statement, &Lump::statement)) {
            model.Refuse(
                fmt::format("the morph '{}' adds or removes lumps; it may only move and resize them", morph));
        }
    }
    return Builder(std::move(design), std::move(morphed)).Build(surroundings, mesher);
}

}  // namespace mibbo::bake::shapes
