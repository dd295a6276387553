/*
 * Draws models, templates, scenes and pieces of the interface, singly or in a row. ShowObjects
 * places its subject and picks a route: a widget is cut out of a drawn screen, a subject that
 * brings a camera or has no points to frame is shown as the whole screen, and the rest is
 * photographed from the requested sides. ShowTogether instead lines several subjects up for one
 * shot. Views count from the subject's front, which is why its yaw is added to them.
 */
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "preview/panels.h"
#include "preview/stage.h"
#include "studio/subject.h"

namespace mibbo::preview {
namespace {

/// Long enough for layout to settle and for what pops up to have popped.
constexpr float kSettleSeconds = 0.6f;

Panel ShowScreen(const std::string& key, const Options& options) {
    // Something has to supply the background when the subject has no camera of its own, as with a
    // widget.
    if (Camera::All().empty()) SceneObject::Create("Backdrop").Add<Camera>().background = options.background;
    const DrawStats stats = Graphics::DrawFrameToRead(Edges::Smooth);
    return {fmt::format("{}  {} triangles in {} draws", key, stats.triangles, stats.drawCalls),
            {{Graphics::ReadFrame(), ""}}};
}

/// A piece of the interface, put on a canvas and cut out with some room around it.
Bitmap DrawWidget(SceneObject& widget, const Options& options) {
    constexpr float kRoomPixels = 20;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    widget.SetParent(&canvas, Keep::LocalPose);
    // A stretching anchor takes its size from the canvas and is left alone; another gets the
    // default anchor and no offset, so that its own placement cannot push it off the screen.
    if (UiRect& rect = *widget.Find<UiRect>(); !rect.GetAnchor().Stretches()) {
        rect.SetAnchor({});
        rect.SetAnchoredPosition(Vec2{0});
    }
    RunFor(options.seconds.value_or(kSettleSeconds));

    Bounds covered;
    for (const Ref<UiRect>& rect : widget.GetAllInChildren<UiRect>()) {
        covered.Include(Vec3{rect->ScreenRect().Min() - kRoomPixels, 0});
        covered.Include(Vec3{rect->ScreenRect().Max() + kRoomPixels, 0});
    }
    // The lower corner stays on the screen and the upper one at least a pixel beyond it, so the
    // crop is never empty, even for a widget that lies wholly outside.
    const IVec2 min = glm::clamp(IVec2{covered.min}, IVec2{0}, options.screen - 1);
    const IVec2 max = glm::clamp(IVec2{covered.max}, min + 1, options.screen);
    const Bitmap screen = ShowScreen("", options).cells.front().picture;
    // Screen rectangles count y upwards, bitmap rows downwards. On a screen 720 high, a padded
    // span from 80 to 320 starts at row 400 and is 240 rows high.
    return screen.Cropped(min.x, screen.height - max.y, max.x - min.x, max.y - min.y);
}

void AddBlendShapeCells(Panel& panel, SceneObject& subject, Vec2 view, const Options& options) {
    for (const Ref<SkinnedMeshRenderer>& renderer : subject.GetAllInChildren<SkinnedMeshRenderer>()) {
        if (renderer->BlendShapeCount() == 0) continue;
        studio::Photographer photographer(IVec2{options.cellPixels}, options.background);
        // Aimed once for each renderer, at its own object unless a focus is named, so that only
        // the shape changes between its cells.
        Aim(photographer, PointsInFocus(options.focus.empty() ? renderer->Object() : subject, options), view,
            options);
        for (int shape = 0; shape < renderer->BlendShapeCount(); ++shape) {
            const float before = renderer->BlendShapeWeight(shape);
            renderer->SetBlendShapeWeight(shape, 100);
            panel.cells.push_back({photographer.Shoot(), renderer->GetMesh()->blendShapes[shape].name});
            // Putting the old weight back keeps this shape out of the next cell.
            renderer->SetBlendShapeWeight(shape, before);
        }
    }
}

}  // namespace

Panel ShowObjects(const AssetName& asset, const Options& options) {
    SceneObject& subject = PlaceSubject(asset, options);
    const std::string name = asset.key.substr(asset.key.rfind('/') + 1);
    if (subject.Find<UiRect>() && !subject.Find<Canvas>()) {
        return {name, {{DrawWidget(subject, options), ""}}};
    }
    // The front is taken before anything runs, so that movement during the run does not change
    // which side counts as the front.
    const float front = studio::FrontYaw(subject);
    if (asset.kind != Model::kKind) RunFor(options.seconds.value_or(kSettleSeconds));
    const std::vector<Vec3> points = PointsInFocus(subject, options);
    const bool bringsView = !Camera::All().empty() || points.empty();
    // An explicit camera or focus overrides the subject's own view. Points may then still be
    // empty, hence the zero size below.
    if (bringsView && !options.cameraPosition && options.focus.empty()) return ShowScreen(asset.key, options);

    const Vec3 size = points.empty() ? Vec3{0} : BoundsOf(points).Size();
    Panel panel{fmt::format("{}  {} tris  {:.2f} x {:.2f} x {:.2f}", name, studio::TriangleCount(subject),
                            size.x, size.y, size.z)};
    if (options.everyBlendShape) {
        AddBlendShapeCells(panel, subject, options.views.front() + Vec2{front, 0}, options);
        return panel;
    }
    studio::Photographer photographer(options.cameraPosition ? options.screen : IVec2{options.cellPixels},
                                      options.background);
    for (const Vec2& view : options.views) {
        Aim(photographer, points, view + Vec2{front, 0}, options);
        panel.cells.push_back({photographer.Shoot(), ""});
        // A given camera position stands in for the views, so one shot is enough.
        if (options.cameraPosition) break;
    }
    return panel;
}

Panel ShowTogether(const std::vector<AssetName>& assets, const Options& options) {
    constexpr float kGap = 0.15f;
    SceneObject& row = SceneObject::Create("row");
    Panel panel;
    float rowEnd = 0;
    for (const AssetName& asset : assets) {
        SceneObject& subject = PlaceSubject(asset, options);
        subject.Rotate({0, studio::FrontYaw(subject), 0});
        const Bounds bounds = BoundsOf(studio::ShownPoints(subject));
        if (bounds.IsEmpty()) continue;
        // Moves the left edge to the end of the row. A subject from -0.4 to 0.6 moves by 0.4 when
        // the row is empty, and the next one starts at 1.15. The bounds must be measured after the
        // turn, which can change the width.
        subject.SetPosition(subject.Position() + kRight * (rowEnd - bounds.min.x));
        subject.SetParent(&row);
        rowEnd += bounds.Size().x + kGap;
        panel.title += subject.Name() + "  ";
    }
    RunFor(options.seconds.value_or(0));
    studio::Photographer photographer(options.screen, options.background);
    Aim(photographer, studio::ShownPoints(row), options.views.front(), options);
    panel.cells.push_back({photographer.Shoot(), ""});
    return panel;
}

}  // namespace mibbo::preview
