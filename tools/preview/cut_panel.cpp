/*
 * Shows how a model looks when it is cut apart. For each cut asked for, ShowCuts places a fresh
 * subject, CutUp slices its meshes, SpreadApart moves the pieces away from the middle, and a
 * photographer takes one cell per view. The subject's front and middle are measured while it is
 * still whole, because cutting and spreading change what there is to measure.
 */
#include <chrono>

#include "engine/assets/assets.h"
#include "engine/core/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_slicer.h"
#include "preview/panels.h"
#include "preview/stage.h"
#include "studio/subject.h"

namespace mibbo::preview {
namespace {

/// How far the pieces move away from the middle, as a share of how far their own middles lie from it.
constexpr float kSpread = 0.5f;

struct CutPlan {
    std::string name;
    std::vector<Vec3> normals;  ///< One level of cuts each, every piece through its own middle.
};

CutPlan PlanOf(const std::string& name) {
    if (name == "x") return {"across x", {kRight}};
    if (name == "y") return {"across y", {kUp}};
    if (name == "z") return {"across z", {kForward}};
    // Three levels, each cutting the pieces of the one before: a mesh that every plane goes
    // through ends as 2 x 2 x 2 = 8 pieces.
    if (name == "dice") return {"diced", {kRight, kUp, kForward}};
    throw std::runtime_error(fmt::format("--cut takes x, y, z or dice, not '{}'", name));
}

// The typeid comparison admits plain MeshRenderers only, not classes derived from them.
bool IsCuttable(const MeshRenderer& renderer) {
    return typeid(renderer) == typeid(MeshRenderer) && renderer.IsEnabled() && renderer.GetMesh();
}

// Triangles are summed over every level's input, so a mesh of 100 cut twice counts 100 plus the
// triangles of its halves. The time covers slicing and the making of both halves.
struct Outcome {
    std::vector<Ref<SceneObject>> pieces;
    double milliseconds = 0;
    std::size_t triangles = 0;
};

/// Cuts the meshes at and below `subject` level by level. Objects that carry more than the mesh keep it
/// switched off, so that their children stay; pieces made on the way are let go as they are cut again.
Outcome CutUp(SceneObject& subject, const CutPlan& plan, const Material& crossSection) {
    Outcome outcome;
    std::vector<Ref<MeshRenderer>> current;
    // Gathered before the first cut, so the loops below work on a list of their own while halves
    // are being added.
    for (const Ref<MeshRenderer>& renderer : subject.GetAllInChildren<MeshRenderer>()) {
        if (IsCuttable(*renderer)) current.push_back(renderer);
    }
    std::vector<const SceneObject*> made;
    for (const Vec3& normal : plan.normals) {
        std::vector<Ref<MeshRenderer>> next;
        for (const Ref<MeshRenderer>& renderer : current) {
            SceneObject& piece = renderer->Object();
            outcome.triangles += renderer->GetMesh()->TriangleCount();
            const auto start = std::chrono::steady_clock::now();
            const std::optional<SlicedMesh> cut =
                SlicedMesh::Slice(piece, renderer->WorldBounds().Center(), normal);
            // With no cut to make, the mesh goes on whole to the next level, and still counts as a
            // piece at the end.
            if (!cut) {
                next.push_back(renderer);
                continue;
            }
            SceneObject& lower = cut->MakeLowerHull(piece, crossSection);
            SceneObject& upper = cut->MakeUpperHull(piece, crossSection);
            outcome.milliseconds +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            for (SceneObject* half : {&lower, &upper}) {
                next.push_back(half->Find<MeshRenderer>());
                made.push_back(half);
            }
            // Tells pieces made here from the subject's own objects. Neither `piece` nor its
            // renderer may be used after DestroyNow.
            if (std::ranges::find(made, &piece) != made.end()) {
                piece.DestroyNow();
            } else {
                renderer->SetEnabled(false);
            }
        }
        current = std::move(next);
    }
    for (const Ref<MeshRenderer>& renderer : current) outcome.pieces.push_back(renderer->Object());
    return outcome;
}

// All moves are worked out before any piece is moved, so that no move depends on an earlier one. A
// piece whose middle lies 2 units from the common middle moves 1 further out, to 3.
void SpreadApart(std::span<const Ref<SceneObject>> pieces, Vec3 middle) {
    std::vector<Vec3> moves;
    for (const Ref<SceneObject>& piece : pieces)
        moves.push_back((piece->Find<MeshRenderer>()->WorldBounds().Center() - middle) * kSpread);
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetPosition(pieces[i]->Position() + moves[i]);
}

}  // namespace

Panel ShowCuts(const AssetName& asset, const Options& options) {
    // The part after the last slash: "props/lamp" gives "lamp". Without a slash, rfind returns
    // npos, which plus 1 wraps to 0 and keeps the whole key.
    const std::string name = asset.key.substr(asset.key.rfind('/') + 1);
    Material crossSection;
    crossSection.color = Palette::kCream;
    if (!options.cutPicture.empty()) {
        crossSection.color = kWhite;
        crossSection.SetPicture("_Texture", Assets::Load<Picture>(options.cutPicture));
    }

    Panel panel{name};
    studio::Photographer photographer(IVec2{options.cellPixels}, options.background);
    for (const std::string& cutName : options.cuts) {
        const CutPlan plan = PlanOf(cutName);
        // CutUp switches off or replaces the subject's meshes, so each cut needs a subject of its
        // own.
        SceneObject& subject = PlaceSubject(asset, options);
        const float front = studio::FrontYaw(subject);
        const std::vector<Vec3> before = PointsInFocus(subject, options);
        if (before.empty()) throw std::runtime_error("it shows no mesh to cut");
        const Outcome outcome = CutUp(subject, plan, crossSection);
        SpreadApart(outcome.pieces, BoundsOf(before).Center());
        // Measured again, because the spread pieces take up more room than the whole did and the
        // camera is aimed by these points.
        const std::vector<Vec3> after = PointsInFocus(subject, options);
        for (const Vec2& view : options.views) {
            // Views are relative to the subject's front: a yaw of 30 with a front at 90 is taken
            // from 120.
            Aim(photographer, after, view + Vec2{front, 0}, options);
            panel.cells.push_back(
                {photographer.Shoot(),
                 fmt::format("{}: {} pieces, {} tris in {:.2f} ms", plan.name, outcome.pieces.size(),
                             outcome.triangles, outcome.milliseconds)});
        }
        // Gone before the next subject is placed, so that the two never share a picture.
        subject.DestroyNow();
    }
    return panel;
}

}  // namespace mibbo::preview
