/*
 * Lets a finger pull a handle along its line and reports when the handle has come to the line's
 * target. Touches arrive through Begin, Drag and End, which ask the game's CheckState before they
 * act. Drag stamps the fill and starts a very short move; OnFixedStep separately measures the
 * distance to the target and calls CheckTracingEnd. isTouchReset ties the handlers together: Drag
 * sets it when the finger strays too far, and End clears it.
 */
#include "games/tracing/shapes/tracing_handle_controller.h"

#include "engine/physics/flat/physics_2d.h"
#include "framework/touch/touch_reciever.h"
#include "games/tracing/shapes/shapes_names.h"
#include "games/tracing/shapes/tracing_draw_manager.h"
#include "games/tracing/shapes/tracing_game_manager.h"
#include "games/tracing/shapes/tracing_line_controller.h"
#include "games/tracing/shapes/tracing_object_controller.h"

namespace mibbo::games::shapes {

namespace {

constexpr float kMoveSeconds = 0.01f;
constexpr float kTouchSoundGap = 0.5f;

Ref<TracingGameManager> Game() {
    return TracingGameManager::Instance();
}

}  // namespace

MIBBO_REGISTER(TracingHandleController);

void TracingHandleController::Describe(Fields<TracingHandleController>& fields) {
    fields("letGoDistance", &TracingHandleController::letGoDistance);
    fields("reachDistance", &TracingHandleController::reachDistance);
}

void TracingHandleController::OnCreate() {
    // Climbs to the nearest line controller above, so the handle may sit at any depth under its
    // line.
    for (SceneObject* above = Object().Parent(); above && !lineController; above = above->Parent())
        lineController = above->Get<TracingLineController>();
}

void TracingHandleController::OnStart() {
    mainCam = Camera::Main();
    // Looked for only on the line's direct parent, and only if not already set. Without it
    // OnFixedStep reports nothing.
    if (!tracingObject && lineController && lineController->Object().Parent())
        tracingObject = lineController->Object().Parent()->Get<TracingObjectController>();
    SetTouchReciever();
}

// The handlers are attached only if the object is active at this moment and has a receiver.
void TracingHandleController::SetTouchReciever() {
    if (!Object().IsActive()) return;
    framework::Dev::TouchReciever* receiver = Object().Find<framework::Dev::TouchReciever>();
    if (!receiver) return;
    receiver->SetOnTouchBegin(this, &TracingHandleController::Begin)
        .SetOnTouchDrag(this, &TracingHandleController::Drag)
        .SetOnTouchEnd(this, &TracingHandleController::End);
}

void TracingHandleController::OnDisable() {
    // Once stopped, the routine can't reach its last line, which clears the flag. Without clearing
    // it here, the touch sound could stay blocked after the handle is enabled again.
    touchSound.Stop();
    isTouchSoundPlayed = false;
}

Vec3 TracingHandleController::WorldOf(Vec2 screenPoint) const {
    Vec3 world = mainCam->ScreenToWorld({screenPoint, 0});
    // Takes the handle's own depth, so that moving to this point leaves its z unchanged.
    world.z = Object().Position().z;
    return world;
}

// True if the point lies over any collider of the line layer. The mask holds that layer's bit
// alone: layer 3 would give 1 << 3, or 8. Only the spot counts, not the direction of the movement.
bool TracingHandleController::CheckMoveDir(Vec2 screenPoint) const {
    QueryFilter overLine;
    overLine.layers = LayerMask{1ULL << Layers::Of(TracingLineLayer)};
    return !Physics2D::OverlapPoint(Vec2(WorldOf(screenPoint)), overLine).empty();
}

void TracingHandleController::Begin(const Touch& touch) {
    const Ref<TracingGameManager> game = Game();
    if (!game || !game->CheckState()) return;
    lineController->ActiveAnim(false);
    game->IsHandleTouched = true;
    touchSound = StartRoutine(CorPlayTouchSound());
    if (const Ref<TracingDrawManager> drawing = TracingDrawManager::Instance())
        drawing->DrawLine(*lineController->lineCollider);
    if (game->fx_trace) {
        // Hidden but already moved to the finger, so it is in place when the first drag shows it.
        game->fx_trace->SetActive(false);
        const Vec3 at = WorldOf(touch.position);
        game->fx_trace->SetPosition({at.x, at.y, game->fx_trace->Position().z});
    }
}

void TracingHandleController::Drag(const Touch& touch) {
    const Ref<TracingGameManager> game = Game();
    // After a let-go, isTouchReset keeps further drags out until the finger is lifted, so the
    // handle doesn't follow a finger that merely comes back.
    if (!lineController->target->IsActiveSelf() || !game || !game->CheckState() || isTouchReset) return;
    game->IsHandleTouched = true;
    // Starts the sound again once the last routine has run out, so it repeats about every half
    // second while the drag goes on.
    if (!touchSound.IsRunning()) touchSound = StartRoutine(CorPlayTouchSound());
    const Vec3 pointer = WorldOf(touch.position);
    const Ref<TracingDrawManager> drawing = TracingDrawManager::Instance();
    // Measured from the handle as it stands, before this drag moves it. At letGoDistance or
    // beyond, the handle stays where it is.
    if (glm::distance(Vec2(Object().Position()), Vec2(pointer)) >= letGoDistance) {
        game->PlaySound_TracingOut();
        game->IsHandleTouched = false;
        if (drawing) drawing->ClearCurrentLine();
        isTouchReset = true;
        return;
    }
    if (game->fx_trace) {
        game->fx_trace->SetActive(true);
        game->fx_trace->SetPosition({pointer.x, pointer.y, game->fx_trace->Position().z});
    }
    // Off the line, the effect above still follows the finger, but nothing is stamped and the
    // handle waits. It moves again once the finger is back over a line and still within
    // letGoDistance.
    if (!CheckMoveDir(touch.position)) return;
    if (drawing) drawing->DrawLine(*lineController->lineCollider);
    MoveHandle(pointer.x, pointer.y);
}

void TracingHandleController::End(const Touch&) {
    const Ref<TracingGameManager> game = Game();
    if (!game || !game->CheckState()) return;
    game->IsHandleTouched = false;
    if (game->fx_trace) game->fx_trace->SetActive(false);
    lineController->ActiveAnim(true);
    isTouchReset = false;
}

void TracingHandleController::MoveHandle(float x, float y) {
    // Drags can come faster than a move ends; without the stop, two routines would pull the handle
    // to different points.
    moving.Stop();
    moving = StartRoutine(CorMoveHandle({x, y, Object().Position().z}));
}

// Each frame's time counts before the handle is placed, so that at any frame rate it lands at once.
Routine TracingHandleController::CorMoveHandle(Vec3 to) {
    const Vec3 from = Object().Position();
    // At 60 frames a second the first delta is about 0.017 s, more than 0.01, so the share is
    // clamped to 1 and the handle lands without a wait. At 200 frames a second, 0.005 s takes it
    // half way and the next frame finishes the move.
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        Object().SetPosition(glm::mix(from, to, std::clamp(elapsed / kMoveSeconds, 0.f, 1.f)));
        if (elapsed >= kMoveSeconds) co_return;
        co_await NextFrame{};
    }
}

Routine TracingHandleController::CorPlayTouchSound() {
    // Begin starts this routine without asking whether one is running, so the flag is what keeps
    // quick taps from repeating the sound within the gap.
    if (isTouchSoundPlayed) co_return;
    isTouchSoundPlayed = true;
    if (const Ref<TracingGameManager> game = Game()) game->PlaySound_TracingTouch();
    co_await Seconds{kTouchSoundGap};
    isTouchSoundPlayed = false;
}

void TracingHandleController::OnFixedStep() {
    const Ref<TracingGameManager> game = Game();
    if (!game || !game->CheckState() || isEndedLine || !tracingObject) return;
    // Compared in x and y only, so handle and target may lie at different depths.
    if (glm::distance(Vec2(Object().Position()), Vec2(lineController->target->Position())) > reachDistance)
        return;
    // Set before the call, so that later steps return at the check above and the same arrival
    // isn't reported twice.
    isEndedLine = true;
    tracingObject->CheckTracingEnd();
}

}  // namespace mibbo::games::shapes
