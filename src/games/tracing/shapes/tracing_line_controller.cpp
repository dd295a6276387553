/*
 * A traced line is laid out once from its path, then goes through two timed phases. Enabling it
 * makes it the parent fruit's current line and starts the appearing routine, which ends by
 * switching the line's animator off. When the fruit calls DisableTracingLine, a second routine
 * swaps the traced picture for the finished one, hides the handle and then runs the callback it
 * was given. The fruit uses that callback to move on, so the next line waits for this one to
 * finish retiring.
 */
#include "games/tracing/shapes/tracing_line_controller.h"

#include "engine/core/polyline.h"
#include "engine/physics/flat/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/layers.h"
#include "games/tracing/shapes/shapes_names.h"
#include "games/tracing/shapes/tracing_draw_manager.h"
#include "games/tracing/shapes/tracing_game_manager.h"
#include "games/tracing/shapes/tracing_object_controller.h"

namespace mibbo::games::shapes {

namespace {

constexpr float kAppearing = 1.2f;
constexpr float kToolComing = 0.1f;
constexpr float kBeforeRetiring = 1;
constexpr float kAfterRetiring = 0.5f;

}  // namespace

MIBBO_REGISTER(TracingLineController);

void TracingLineController::Describe(Fields<TracingLineController>& fields) {
    fields("listTracingLineImage", &TracingLineController::listTracingLineImage);
    fields("lineCollider", &TracingLineController::lineCollider).Required();
    fields("handle", &TracingLineController::handle).Required();
    fields("target", &TracingLineController::target).Required();
    fields("path", &TracingLineController::path);
    fields("bandWidth", &TracingLineController::bandWidth);
    fields("lineWidth", &TracingLineController::lineWidth);
    fields("dotSpacing", &TracingLineController::dotSpacing);
    fields("lineColor", &TracingLineController::lineColor);
    fields("dotTemplate", &TracingLineController::dotTemplate).Required();
}

// The parsed path is dropped here, since LayOut parses it again for its own use. The count must be
// exactly two because LayOut and the retiring routine read pictures 0 and 1 by index.
void TracingLineController::Check() const {
    Polyline::FromJson(path);
    if (listTracingLineImage.size() != 2) throw DataError("a line has two pictures: while traced, and done");
}

void TracingLineController::OnCreate() {
    lineAnim = Object().Get<Animator>();
    handleAnim = handle->Get<Animator>();
    targetAnim = target->Get<Animator>();
    LayOut();
}

// The dots while it is traced, the finished line, the band that the handle keeps to, and its two ends.
void TracingLineController::LayOut() {
    // A second call would add another set of dots, another renderer and another collider.
    if (laidOut) return;
    laidOut = true;
    const std::vector<Vec2> corners = Polyline::FromJson(path);
    for (const Vec2& dot : Polyline::Spaced(corners, dotSpacing))
        dotTemplate->Instantiate(listTracingLineImage[0].Get()).SetLocalPosition({dot, 0});

    SceneObject& done = *listTracingLineImage[1];
    // The points stay in the picture's own space, but the width is multiplied by its world scale:
    // a width of 26 at a scale of 0.01 gives 0.26.
    const float toWorld = done.WorldScale().x;
    done.Add<LineRenderer>([&](LineRenderer& line) {
        line.worldSpace = false;
        line.alignment = LineRenderer::Alignment::Local;
        for (const Vec2& corner : corners) line.points.emplace_back(corner, 0);
        line.startWidth = line.endWidth = lineWidth * toWorld;
        line.startColor = line.endColor = lineColor;
        line.cornerVertices = 8;
        line.capVertices = 8;
        line.order = 4;
    });

    lineCollider->SetLayerOfTree(Layers::Of(TracingLineLayer));
    lineCollider->Add<PolygonCollider2D>(
        [&](PolygonCollider2D& band) { band.points = Polyline::Band(corners, bandWidth); });
    // Handle and target take x and y from the path's two ends and keep their own z, so their depth
    // order stays as the scene set it.
    handle->SetLocalPosition({corners.front(), handle->LocalPosition().z});
    target->SetLocalPosition({corners.back(), target->LocalPosition().z});
}

void TracingLineController::OnEnable() {
    // Looked up while still unset; a line with no parent runs without a fruit.
    if (!tracingObj)
        tracingObj = Object().Parent() ? Object().Parent()->Get<TracingObjectController>() : nullptr;
    if (tracingObj) {
        // The fruit hides the target of, and retires, whichever line stands here, so it must be
        // set before the handle can report its arrival.
        tracingObj->curLineController = this;
        tracingObj->curDotIndex = 0;
    }
    StartRoutine(CorDiableLineAnim());
}

// The second sound comes 1.2 seconds after the first, and the animator goes off 0.1 seconds later,
// 1.3 seconds in all.
Routine TracingLineController::CorDiableLineAnim() {
    const Ref<TracingGameManager> game = TracingGameManager::Instance();
    if (game) game->PlaySound_Appear();
    if (lineAnim && lineAnim->HasParameter("Appear")) lineAnim->SetTrigger("Appear");
    co_await Seconds{kAppearing};
    if (game) game->PlaySound_ToolAppear();
    co_await Seconds{kToolComing};
    if (lineAnim) lineAnim->SetEnabled(false);
}

void TracingLineController::ActiveAnim(bool on) {
    if (handleAnim) handleAnim->SetEnabled(on);
    if (targetAnim) targetAnim->SetEnabled(on);
}

void TracingLineController::DisableTracingLine(std::function<void()> completed) {
    StartRoutine(CorDisableTracingLine(std::move(completed)));
}

// Pictures change after 1 second and the callback runs 0.5 seconds later, 1.5 in all. The callback
// is taken by value so that it lives in the routine across both waits.
Routine TracingLineController::CorDisableTracingLine(std::function<void()> completed) {
    co_await Seconds{kBeforeRetiring};
    if (const Ref<TracingDrawManager> drawing = TracingDrawManager::Instance()) drawing->ClearAllLine();
    if (listTracingLineImage[0]) listTracingLineImage[0]->SetActive(false);
    if (listTracingLineImage[1]) listTracingLineImage[1]->SetActive(true);
    handle->SetActive(false);
    ClearFillImage();
    co_await Seconds{kAfterRetiring};
    if (completed) completed();
}

void TracingLineController::ClearFillImage() {
    // The loop walks a copy of the child list, because destroying children may change the list
    // itself. Children with "Mask" in their name, in that exact case, are kept.
    for (SceneObject* child : std::vector<SceneObject*>(lineCollider->Children())) {
        if (child->Name().find("Mask") == std::string::npos) child->Destroy();
    }
}

}  // namespace mibbo::games::shapes
